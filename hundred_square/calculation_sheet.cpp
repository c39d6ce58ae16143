/*
 * Builds the calculation sheet window and runs rounds on it. StartSheet clears the grid and has
 * new header numbers laid out, which the grid both shows and stores in vars. GradeSheet later
 * works out the answers from those stored numbers, reading the operation from the option buttons
 * again. The clock runs from StartSheet to GradeSheet, and LoadDrill prepares the waiting state
 * before the first sheet.
 */
#include "calculation_sheet.h"

#include <QApplication>

#include "registry.h"

using namespace Qt::Literals::StringLiterals;
using kit::Look;

Form7::Form7(Registry& registry)
    : DrillWindow(registry, 7, u"Tokel   １ねんせい  の 百ますゲーム"_s, 8940, 7905,
                  u"いちねんせい の 百ますゲーム"_s),
      vars(registry.variables<Form7Variables>()),
      Grid(this, vars, HundredSquareGrid::Style::CalculationSheet) {
    const Look frameLook = Look::opaque(0xC0C0FF).text(0x0000C0).mincho(8.25, false);
    // The options keep the system's text colour, not their frame's caption colour.
    Look optionLook = Look::opaque(0xFFFFFF).system();
    optionLook.ink = QApplication::palette().color(QPalette::WindowText);
    // Option2 alone uses this look: the same ink, but the palette's Base colour behind it instead
    // of fixed white.
    Look windowColourOption = optionLook;
    windowColourOption.back = palette().color(QPalette::Base);

    Command1 = kit::button(this, u"Command1"_s, u"スタート"_s, {7560, 600, 855, 375}, buttonLook());
    Command3 = kit::button(this, u"Command3"_s, u"さいてん"_s, {3360, 6840, 855, 375}, buttonLook());
    Frame1 = kit::frame(this, u"Frame1"_s, u"えらんでね"_s, {7560, 2520, 1335, 1455}, frameLook);
    // The options are children of their frames, so their places count from the frame's corner.
    // Having separate parents also keeps the two groups apart: checking a level does not uncheck
    // the operation.
    Option1 = kit::option(Frame1, u"Option1"_s, u"たしざん"_s, {120, 360, 1095, 285}, optionLook);
    Option2 = kit::option(Frame1, u"Option2"_s, u"ひきざん"_s, {120, 840, 1095, 315}, windowColourOption);
    Frame2 = kit::frame(this, u"Frame2"_s, u"レベル"_s, {7560, 4200, 1215, 1335}, frameLook);
    Option5 = kit::option(Frame2, u"Option5"_s, u"ﾚﾍﾞﾙ１"_s, {120, 240, 975, 285}, optionLook);
    Option6 = kit::option(Frame2, u"Option6"_s, u"ﾚﾍﾞﾙ２"_s, {120, 600, 975, 285}, optionLook);
    Option7 = kit::option(Frame2, u"Option7"_s, u"ﾚﾍﾞﾙ３"_s, {120, 960, 975, 255}, optionLook);
    Label3 = kit::label(this, u"Label3"_s, {960, 5520, 3600, 1200},
                        Look::opaque(0xFFFFFF).border1().text(0x0000C0).mincho(12));
    Label9 =
        kit::label(this, u"Label9"_s, {4320, 6840, 1215, 495}, Look::opaque(0xFFC0FF).border1().mincho(12));
    // The squares step 240 twips to the right while their tops alternate between 7440 and 7200. At
    // 255 twips a side, neighbours overlap by 15 at the corners.
    const std::array<Twips, 5> squares{{{1560, 7440, 255, 255},
                                        {1800, 7200, 255, 255},
                                        {2040, 7440, 255, 255},
                                        {2280, 7200, 255, 255},
                                        {2520, 7440, 255, 255}}};
    for (std::size_t i = 0; i < squares.size(); ++i)
        Shape5[i] = kit::shape(this, kit::indexed("Shape5", static_cast<int>(i)), kit::Shape::Kind::Square,
                               squares[i], kit::rgb(0xFF8080), std::nullopt);
    // Each group starts with one option checked, so a first sheet started without choosing is
    // addition at level 1.
    Option1->setChecked(true);
    Option5->setChecked(true);
    // The counter must exist before LoadDrill runs at the end of the constructor, because
    // LoadDrill stops it.
    Counter = new ElapsedCounter(this, vars.Clock, 7);
    kit::raiseInputs(this);

    connect(Command1, &QPushButton::clicked, this, &Form7::StartSheet);
    connect(Command3, &QPushButton::clicked, this, &Form7::GradeSheet);
    LoadDrill();
}

// Seeds the generator once per load. StartSheet does not seed again, so further sheets carry on in
// the same random sequence.
void Form7::LoadDrill() {
    Counter->Stop();
    Label3->setText(
        u"はじめに たしざんか、ひきざん、か えらんでください。               レベル　を えらんで　     つぎに  かいし をおしてね"_s);
    registry().random().seedFromClock();
}

Operation Form7::SelectedOperation() const {
    return Option1->isChecked() ? Operation::Addition : Operation::Subtraction;
}

// Level 3 is the fallback when neither Option5 nor Option6 is checked.
int Form7::SelectedLevel() const {
    return Option5->isChecked() ? 1 : Option6->isChecked() ? 2 : 3;
}

void Form7::StartSheet() {
    vars.Score = 0;
    Grid.ClearGrid();
    Label9->setText(QString());
    const Operation operation = SelectedOperation();
    Grid.corner()->setText(CornerSign(operation));
    Label3->setText(SheetPrompt(operation));
    // The layout rules know nothing of widgets; each number comes back through these callbacks,
    // and the grid stores and shows it.
    LayOutCalculationSheet(
        operation, SelectedLevel(), registry().random(),
        [this](int column, float value) { Grid.SetColumnNumber(column, value); },
        [this](int row, float value) { Grid.SetRowNumber(row, value); });
    // Restarted last, so that the time spent preparing the sheet is not counted.
    Counter->Restart();
}

void Form7::GradeSheet() {
    Counter->Stop();
    const Operation operation = SelectedOperation();
    // Counting begins at 0 on every press, so an earlier result is not added to.
    vars.Score = 0;
    Grid.ForEachBoxInGradingOrder([&](int r, int c) {
        // The answer has to be stored before IsRightBox, which compares against it. With column
        // number 7 and row number 5 it is 12 for addition and 2 for subtraction.
        Grid.CorrectAnswer(r, c) =
            CalculationAnswer(operation, vars.ColumnNumbers[static_cast<std::size_t>(c)],
                              vars.RowNumbers[static_cast<std::size_t>(r)]);
        // One point a box makes 100 the full score. An empty box is not right, so it gets the red
        // correction too.
        if (Grid.IsRightBox(r, c))
            ++vars.Score;
        else
            Grid.WriteCorrection(r, c);
    });
    Label9->setText(CalculationScoreText(vars.Score));
}
