/*
 * Runs the word problem window, where each box of the grid has its own problem. A click on a box
 * shows its text and stores its answer in the grid, and GradeSheet compares the entries with the
 * stored answers. StartSheet clears entries and answers together, so a problem must be clicked
 * again on a new sheet before its answer counts. The clock runs from StartSheet to GradeSheet.
 */
#include "word_problems.h"

#include "registry.h"
#include "sheet_rules.h"
#include "word_problem_table.h"

using namespace Qt::Literals::StringLiterals;
using kit::Look;

Form8::Form8(Registry& registry)
    : DrillWindow(registry, 8, u"Tokel  １ねんせい  の  百ます  おうようもんだい"_s, 9180, 8445,
                  u"いちねんせい の 百ます　おうよう もんだい"_s),
      vars(registry.variables<Form8Variables>()),
      Grid(this, vars, HundredSquareGrid::Style::WordProblems) {
    Label3 = kit::label(this, u"Label3"_s, {1080, 5400, 4200, 1200},
                        Look::opaque(0xFFFFFF).text(0xFF0000).border1().mincho(9.75));
    Label9 =
        kit::label(this, u"Label9"_s, {4440, 6960, 1215, 495}, Look::opaque(0xFFC0FF).border1().mincho(12));
    Command1 = kit::button(this, u"Command1"_s, u"スタート"_s, {7680, 840, 855, 375}, buttonLook());
    Command3 = kit::button(this, u"Command3"_s, u"さいてん"_s, {3480, 6960, 855, 375}, buttonLook());
    const std::array<Twips, 5> squares{{{1680, 7560, 255, 255},
                                        {1920, 7320, 255, 255},
                                        {2160, 7560, 255, 255},
                                        {2400, 7320, 255, 255},
                                        {2640, 7560, 255, 255}}};
    for (std::size_t i = 0; i < squares.size(); ++i)
        Shape5[i] = kit::shape(this, kit::indexed("Shape5", static_cast<int>(i)), kit::Shape::Kind::Square,
                               squares[i], kit::rgb(0xFF8080), std::nullopt);
    // Created before LoadDrill is called below, which stops it.
    Counter = new ElapsedCounter(this, vars.Clock, 8);
    kit::raiseInputs(this);

    connect(Command1, &QPushButton::clicked, this, &Form8::StartSheet);
    connect(Command3, &QPushButton::clicked, this, &Form8::GradeSheet);
    // A mouse click shows the box's problem; moving in with the keyboard shows nothing.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            connect(Grid.box(r, c), &kit::TextBox::clicked, this, [this, r, c] { ShowWordProblem(r, c); });
    LoadDrill();
}

// Stops the clock, shows the invitation to press start and seeds the generator; the grid is left
// as it is.
void Form8::LoadDrill() {
    Counter->Stop();
    Label3->setText(u" スタート をおしてね ！"_s);
    registry().random().seedFromClock();
}

void Form8::StartSheet() {
    vars.Score = 0;
    Grid.ClearGrid();
    Label9->setText(QString());
    // The corner stays blank because the problems share no single operation sign.
    Grid.corner()->setText(QString());
    Label3->setText(
        u"  １００こ の はこ を　どれでも おすともんだいが　 でます、    この はこに　こたえてね！                 １０もん せいかい で １００てんだよ！ "_s);
    // The headers always count 0 to 9 here. They do not enter into the answers, which come from
    // the problem table.
    for (int i = 0; i < 10; ++i) Grid.SetColumnNumber(i, static_cast<float>(i));
    for (int i = 0; i < 10; ++i) Grid.SetRowNumber(i, static_cast<float>(i));
    Command3->setVisible(true);
    Counter->Restart();
}

void Form8::GradeSheet() {
    Counter->Stop();
    vars.Score = 0;
    // Only an entry that reads another value is corrected, so an empty box of a problem never shown
    // stays empty.
    Grid.ForEachBoxInGradingOrder([this](int r, int c) {
        // Ten points a box, so ten right answers make the 100 that the start prompt promises. All
        // hundred right would give 1000, well within the 16-bit score.
        if (Grid.IsRightBox(r, c)) vars.Score = static_cast<std::int16_t>(vars.Score + 10);
        // A separate test, not an else: an empty box with stored answer 0 is neither right nor
        // corrected. Once a problem with answer 5 has been shown, its box left empty reads as 0
        // and gets a red 5.
        if (Grid.ReadsOtherThanAnswer(r, c)) Grid.WriteCorrection(r, c);
    });
    Label9->setText(WordProblemScoreText(vars.Score));
}

// Storing the answer here is what makes the box gradable; until then its answer is the 0 left by
// ClearGrid. Row 2, column 3 takes table entry 23.
void Form8::ShowWordProblem(int row, int column) {
    const WordProblem& problem = WordProblemAt(row, column);
    Label3->setText(problem.text.toString());
    Grid.CorrectAnswer(row, column) = static_cast<float>(problem.answer);
}
