/*
 * Builds the number play window and runs its two drills: the figure quiz, answered on the number
 * pad, and the box count, typed into Text2. StartGame clears the last game and branches on the
 * selected option. From there a question is shown, an answer is judged and counted, and
 * NextQuestion goes on, until CountAnswer reports the last answer and EndGame resets the counters.
 * Both drills share Score and AnswerCount in vars, and AnswerCount also picks the figure question.
 * The wording, the fixed answers and the random draws come from the number_play functions.
 */
#include "number_play.h"

#include <QApplication>
#include <QShortcut>
#include <vector>

#include "registry.h"

using namespace Qt::Literals::StringLiterals;
using kit::Look;
using kit::Shape;
using namespace number_play;

namespace {

// The pad in calculator order: key i's place.
Twips PadPlace(int key) {
    // Keys 0 to 8 fill rows of three from the bottom up: key 7 gets left 7320 and top 6720 - 480 *
    // 2 = 5760. Key 9 sits alone below them.
    static constexpr int lefts[3] = {6840, 7320, 7800};
    if (key == 9) return {6840, 7200, 375, 375};
    return {lefts[key % 3], 6720 - 480 * (key / 3), 375, 375};
}

}  // namespace

// Creates the controls, stacks the shapes, connects the signals and only then selects the first
// mode and calls LoadDrill, which needs the boxes and buttons to exist.
Form2::Form2(Registry& registry)
    : DrillWindow(registry, 2, u"Tokel  １ねんせい の  かずあそび"_s, 8865, 8235,
                  u"いちねんせい の かずあそび"_s),
      vars(registry.variables<Form2Variables>()) {
    const Look button = buttonLook();
    Label6 = TitleLabel;
    Label1 =
        kit::label(this, u"Label1"_s, {2760, 1080, 4335, 720}, Look::opaque(0xFFFFFF).border1().gothic(9.75),
                   u"えらんでねの １、か ２、を  えらんでね！つぎに       スタート ぼたん おしてね"_s);
    // The prompts lay out their lines with runs of blanks.
    Label1->setBreakAtBlanks(true);
    Label4 = kit::label(this, u"Label4"_s, {2760, 2040, 1455, 615},
                        Look::opaque(0xFFFFFF).text(0xFF0000).centred().gothic(18));
    Command1 = kit::button(this, u"Command1"_s, u"スタート"_s, {7200, 1200, 855, 375}, button);
    Command4 = kit::button(this, u"Command4"_s, u"つぎへ"_s, {7200, 1680, 855, 375}, button);
    Command5 = kit::button(this, u"Command5"_s, u"さいてん"_s, {7200, 2040, 855, 375}, button);
    Label5 = kit::label(this, u"Label5"_s, {6600, 3000, 855, 255}, Look::opaque(0xC0C0FF).gothic(9),
                        u"てんすう"_s);
    Text1 = kit::textBox(this, u"Text1"_s, {6600, 3360, 1695, 375}, Look::opaque(0xFFFFFF).gothic(9), false);
    Frame1 = kit::frame(this, u"Frame1"_s, u"えらんでね"_s, {6720, 4080, 1575, 975},
                        Look::opaque(0xC0C0FF).text(0x0000FF).gothic(9));
    Option1 = kit::option(Frame1, u"Option1"_s, u"かずあて １"_s, {120, 240, 1335, 165},
                          Look::opaque(0xFFFFFF).gothic(8.25));
    Option2 = kit::option(Frame1, u"Option2"_s, u"かずあて ２"_s, {120, 600, 1335, 165},
                          Look::opaque(0xFFFFFF).gothic(8.25));
    Label2 =
        kit::label(this, u"Label2"_s, {6840, 5400, 615, 255}, Look::opaque(0xC0C0FF).gothic(9), u"ボタン"_s);
    // The keys are created in reading order, top row first. Qt's default tab order follows
    // creation, so sorting these lines by index would change how Tab walks the pad, unless the
    // order is set elsewhere.
    Command2[6] = kit::button(this, kit::indexed("Command2", 6), u"７"_s, PadPlace(6), button);
    Command2[7] = kit::button(this, kit::indexed("Command2", 7), u"８"_s, PadPlace(7), button);
    Command2[8] = kit::button(this, kit::indexed("Command2", 8), u"９"_s, PadPlace(8), button);
    Command2[3] = kit::button(this, kit::indexed("Command2", 3), u"４"_s, PadPlace(3), button);
    Command2[4] = kit::button(this, kit::indexed("Command2", 4), u"５"_s, PadPlace(4), button);
    Command2[5] = kit::button(this, kit::indexed("Command2", 5), u"６"_s, PadPlace(5), button);
    Command2[0] = kit::button(this, kit::indexed("Command2", 0), u"１"_s, PadPlace(0), button);
    Command2[1] = kit::button(this, kit::indexed("Command2", 1), u"２"_s, PadPlace(1), button);
    Command2[2] = kit::button(this, kit::indexed("Command2", 2), u"３"_s, PadPlace(2), button);
    Command2[9] = kit::button(this, kit::indexed("Command2", 9), u"０"_s, PadPlace(9), button);
    Text2 = kit::textBox(this, u"Text2"_s, {5760, 6240, 975, 375},
                         Look::opaque(0xFFFF00).centred().gothic(12), false);
    Label10 =
        kit::label(this, u"Label10"_s, {5760, 6840, 735, 255}, Look::opaque(0xFFFFFF).centred().gothic(9.75));
    Label9 = kit::label(this, u"Label9"_s, {5760, 7080, 975, 375},
                        Look::opaque(0xFFFFFF).text(0xFF0000).centred().gothic(12));
    Command3 = QuitButton;
    Command6 = PrintButton;
    const Look countingBox = Look::opaque(0x80FF80).text(0x008000).border1().centred().gothic(9.75, false);
    // The boxes start out numbered 1 to 50. NewBoxQuestion blanks the ones it shows.
    for (int i = 0; i < kCountingBoxCount; ++i)
        Label3[i] =
            kit::label(this, kit::indexed("Label3", i), CountingBoxPlace(i), countingBox, NumberText(i + 1));

    // A thin border follows the system's window-text colour, as the lines do.
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    const QColor red = kit::rgb(0xFF0000), green = kit::rgb(0x00FF00), yellow = kit::rgb(0xFFFF00);
    const QColor dark = kit::rgb(0x404040);
    Shape3[0] = kit::shape(this, u"Shape3_0"_s, Shape::Kind::Oval, {1080, 2640, 735, 255}, red, windowText);
    Shape4[5] =
        kit::shape(this, u"Shape4_5"_s, Shape::Kind::Circle, {1320, 2160, 255, 375}, green, windowText);
    Shape4[1] = kit::shape(this, u"Shape4_1"_s, Shape::Kind::Circle, {1560, 1920, 255, 255}, dark, dark);
    Shape4[3] = kit::shape(this, u"Shape4_3"_s, Shape::Kind::Circle, {960, 1920, 255, 255}, dark, dark);
    // This big square spans 3480 to 4695 across and 3120 to 4335 down. The five small squares lie
    // wholly inside it, so they stay covered until a question moves it. The other big square
    // starts at 4320, so the two overlap by 15 twips and look like one red figure.
    Shape2[1] =
        kit::shape(this, u"Shape2_1"_s, Shape::Kind::Rectangle, {3480, 3120, 1215, 1215}, red, std::nullopt);
    Shape2[0] =
        kit::shape(this, u"Shape2_0"_s, Shape::Kind::Rectangle, {3480, 4320, 1215, 1215}, red, std::nullopt);
    Shape4[0] =
        kit::shape(this, u"Shape4_0"_s, Shape::Kind::Circle, {240, 1680, 495, 495}, yellow, windowText);
    Shape4[2] =
        kit::shape(this, u"Shape4_2"_s, Shape::Kind::Circle, {2040, 1680, 495, 495}, yellow, windowText);
    Shape4[4] =
        kit::shape(this, u"Shape4_4"_s, Shape::Kind::Circle, {2160, 3600, 255, 375}, green, windowText);
    Shape5[0] =
        kit::shape(this, u"Shape5_0"_s, Shape::Kind::Rectangle, {3480, 3480, 255, 255}, red, std::nullopt);
    Shape5[1] =
        kit::shape(this, u"Shape5_1"_s, Shape::Kind::Rectangle, {3720, 3240, 255, 255}, red, std::nullopt);
    Shape5[2] =
        kit::shape(this, u"Shape5_2"_s, Shape::Kind::Rectangle, {3960, 3480, 255, 255}, red, std::nullopt);
    Shape5[3] =
        kit::shape(this, u"Shape5_3"_s, Shape::Kind::Rectangle, {4200, 3240, 255, 255}, red, std::nullopt);
    Shape5[4] =
        kit::shape(this, u"Shape5_4"_s, Shape::Kind::Rectangle, {4440, 3480, 255, 255}, red, std::nullopt);
    Shape1 = kit::shape(this, u"Shape1"_s, Shape::Kind::Circle, {600, 1680, 1575, 1575}, yellow, windowText);
    Shape3[1] =
        kit::shape(this, u"Shape3_1"_s, Shape::Kind::Oval, {480, 3000, 1815, 2655}, green, windowText);

    // Front to back: mouth, nose and eyes must come before the head Shape1, or it would cover
    // them. Both big squares come before the small Shape5 squares, which question 6 of the quiz
    // relies on to reveal them.
    std::vector<QWidget*> order{Shape3[0], Shape4[5], Shape4[1], Shape4[3], Shape2[1], Shape2[0],
                                Shape4[0], Shape4[2], Shape4[4], Label1,    Label2};
    order.insert(order.end(), Label3.begin(), Label3.end());
    order.insert(order.end(), Shape5.begin(), Shape5.end());
    order.insert(order.end(), {Label5, Label8, Line1[1], Label7[1], Label7[0], Line1[0], Label6, Label9,
                               Label10, Shape1, Shape3[1], Label4});
    kit::stackFrontFirst(this, order);

    connect(Command1, &QPushButton::clicked, this, &Form2::StartGame);
    connect(Command4, &QPushButton::clicked, this, &Form2::NextQuestion);
    connect(Command5, &QPushButton::clicked, this, &Form2::GradeAnswer);
    // The index is captured by value, so each key keeps reporting its own number after the loop
    // has ended.
    for (int i = 0; i < 10; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { AnswerWithKey(i); });
    // The mode is chosen when the option becomes selected; a click on the selected option changes nothing.
    connect(Option2, &QRadioButton::toggled, this, [this](bool selected) {
        // The signal also fires with false when the other option takes over, and that case is
        // ignored.
        if (selected) ChooseSecondMode();
    });
    // "０" is the window's cancel button: Esc presses it wherever the focus is.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &Form2::PressCancelKey);

    // Option2 was not selected before, so this does not trigger ChooseSecondMode.
    Option1->setChecked(true);
    LoadDrill();
}

// Brings the window to its waiting state: Next and Grade stay hidden until a game shows them. The
// counters in vars are left alone here; StartGame zeroes them.
void Form2::LoadDrill() {
    registry().random().seedFromClock();
    HideCountingBoxes();
    Command4->hide();
    Command5->hide();
}

// Resets everything both drills share, then hands over to the selected one. The common part sets
// up the pad and the Next button as the quiz needs them, and StartBoxCount afterwards undoes what
// does not suit the box count.
void Form2::StartGame() {
    Command4->setEnabled(true);
    Command4->show();
    Text2->setFocus();
    Label4->clear();
    Text2->setText(QString());
    Label9->clear();
    Label10->clear();
    Text1->setText(QString());
    Text2->hide();
    ShowPad(true);
    HideCountingBoxes();
    Label1->clear();
    // Both counters must be zero before the first question is shown, because ShowFigureQuestion
    // uses AnswerCount as its index. StartBoxCount resets only the score and relies on this for
    // the count.
    vars.Score = 0;
    vars.AnswerCount = 0;
    if (Option1->isChecked()) {
        // Puts back the pieces that the quiz questions move. The other shapes never move, so they
        // need no reset.
        Shape2[0]->setPlace({3480, 4320, Shape2[0]->place().width, Shape2[0]->place().height});
        Shape2[1]->setPlace({3480, 3120, Shape2[1]->place().width, Shape2[1]->place().height});
        Shape1->setPlace({600, 1680, Shape1->place().width, Shape1->place().height});
        // The mouth needs its full design restored: each answer changes its top and height, and
        // question 7 changes its kind and colour.
        Shape3[0]->setPlace({1080, 2640, 735, 255});
        Shape3[0]->setKind(Shape::Kind::Oval);
        Shape3[0]->setFill(kit::rgb(0xFF0000));
        Text2->show();
        ShowFigureQuestion();
    }
    if (Option2->isChecked()) StartBoxCount();
}

// Applies the question's change to the figure, stores its text and answer, and shows the text.
// Changes add up from question to question and are undone only by StartGame, so the fixed answers
// hold only when the questions come in order.
void Form2::ShowFigureQuestion() {
    Command1->hide();
    Label1->clear();
    for (int k = 0; k < 5; ++k) vars.FigureQuestions[k] = FigureQuestionAt(k).text;
    // The number of answers given is also the number of the question, 0 to 9. Pressing Next
    // without answering therefore shows the same question again. EndGame sets the count back to 0
    // at ten, which keeps this index inside the arrays.
    const int k = vars.AnswerCount;
    const FigureQuestion question = FigureQuestionAt(k);
    // Changes only the position; the piece keeps its size.
    auto moveTo = [&question](Shape* piece) {
        Twips place = piece->place();
        place.left = question.left;
        place.top = question.top;
        piece->setPlace(place);
    };
    switch (question.piece) {
        case FigurePiece::None:
            break;
        case FigurePiece::LowerSquare:
            moveTo(Shape2[0]);
            break;
        case FigurePiece::UpperSquare:
            moveTo(Shape2[1]);
            break;
        case FigurePiece::Head:
            moveTo(Shape1);
            break;
        case FigurePiece::Mouth:
            Shape3[0]->setKind(Shape::Kind::Circle);
            Shape3[0]->setFill(kit::rgb(0xFFFFFF));
            break;
    }
    // The loop above has already filled the first five texts; later ones are stored when their
    // question comes up.
    if (k >= 5) vars.FigureQuestions[k] = question.text;
    // Kept so that AnswerWithKey can judge a key without building the question again.
    vars.FigureAnswers[k] = question.answer;
    Label1->setText(vars.FigureQuestions[k]);
}

// Judges one pad key in the quiz. On question 0, whose answer is 3, key 2 gives digit 3 and earns
// 10 points. In the box count mode the keys do nothing.
void Form2::AnswerWithKey(int keyIndex) {
    if (!Option1->isChecked()) return;
    const int v = PadDigit(keyIndex);
    const std::int16_t answer = vars.FigureAnswers[vars.AnswerCount];
    Text2->setText(PadEntryText(v));
    if (v == answer) {
        vars.Score += kPointsPerRight;
        // A right answer opens the mouth to a height of 400; a wrong one flattens it to 100.
        PutMouth(2650, 400);
        Label4->setText(u"あたり"_s);
    } else {
        PutMouth(2650, 100);
        Label4->setText(u"はずれ "_s);
    }
    Label10->setText(u"こたえ"_s);
    Label9->setText(CountText(answer));
    // The score is written before the answer is counted, because EndGame zeroes it. The final mark
    // thus stays on view after the last answer.
    Text1->setText(ScoreText(vars.Score));
    if (CountAnswer(vars.AnswerCount)) EndGame();
}

// Leaves Start as the way into a new game and sets both counters back to 0. The score box is not
// touched.
void Form2::EndGame() {
    Command4->setEnabled(false);
    Command1->show();
    Command1->setEnabled(true);
    Label1->setText(u"やめる か スタート を おしてね"_s);
    vars.Score = 0;
    vars.AnswerCount = 0;
}

// Clears the verdict, the entry and the shown answer before the selected drill asks again.
void Form2::NextQuestion() {
    Label4->clear();
    Text2->setText(QString());
    Label9->clear();
    if (Option1->isChecked()) ShowFigureQuestion();
    if (Option2->isChecked()) NextBoxQuestion();
}

// Prepares the buttons for typed answers but asks nothing yet; the drill itself begins in
// StartGame. Next stays disabled until StartGame or GradeAnswer enables it.
void Form2::ChooseSecondMode() {
    Command1->setEnabled(true);
    Command5->setEnabled(true);
    Command4->setEnabled(false);
    ShowPad(false);
}

// Must run after the common part of StartGame, which hid the answer box and showed the pad and
// Next. Grade takes the place of Next, so an entry is graded before the next question can be
// asked.
void Form2::StartBoxCount() {
    Text2->show();
    Text2->setEnabled(true);
    Text2->setFocus();
    Command4->hide();
    Command5->show();
    ShowPad(false);
    vars.Score = 0;
    Text2->setText(QString());
    HideCountingBoxes();
    NewBoxQuestion();
}

// Shows the first BoxCount boxes in reading order. Callers must hide all boxes first: with 30
// boxes followed by 12, boxes 13 to 30 would otherwise still be showing.
void Form2::NewBoxQuestion() {
    Command1->hide();
    registry().random().seedFromClock();
    Label1->setText(
        u" みどり の はこ は いくつ ある。きいろのはこをクリックして こたえを いれてから さいてんを おしてください。 "_s);
    vars.BoxCount = DrawBoxCount(registry().random());
    for (int i = 0; i < vars.BoxCount; ++i) {
        // A number left in the last box would give the answer away.
        Label3[i]->clear();
        Label3[i]->show();
    }
}

// Judges the typed entry and swaps Grade for Next, so one question cannot be graded twice.
void Form2::GradeAnswer() {
    Command4->show();
    Command4->setEnabled(true);
    Command5->hide();
    Label1->setText(u"  こえをだしてかぞえて、                           つぎへ を おしてね！"_s);
    if (IsRightCount(Text2->text(), vars.BoxCount)) {
        Label4->setText(u"あたり"_s);
        vars.Score += kPointsPerRight;
    } else {
        Label4->setText(u"はずれ "_s);
    }
    Label10->setText(u"こたえ"_s);
    Label9->setText(CountText(vars.BoxCount));
    Text1->setText(ScoreText(vars.Score));
    // Has to come after Next is enabled above, since EndGame disables it again after the last
    // answer.
    if (CountAnswer(vars.AnswerCount)) EndGame();
}

// The reverse of GradeAnswer: Grade returns, Next goes, and the old boxes are hidden before new
// ones are drawn.
void Form2::NextBoxQuestion() {
    Text2->setFocus();
    Command5->show();
    Command5->setEnabled(true);
    Command4->hide();
    HideCountingBoxes();
    NewBoxQuestion();
}

// Goes through click(), so Esc takes the same path as the key itself and enters the digit 0.
// During the box count the pad is hidden and Esc does nothing.
void Form2::PressCancelKey() {
    // Like any button, the cancel button answers only while the pupil can see and press it.
    if (Command2[9]->isVisible() && Command2[9]->isEnabled()) Command2[9]->click();
}

// Hiding the keys also switches off Esc, because PressCancelKey checks that key 9 is visible.
void Form2::ShowPad(bool shown) {
    for (kit::Button* key : Command2) key->setVisible(shown);
    Label2->setVisible(shown);
}

void Form2::HideCountingBoxes() {
    for (kit::Label* box : Label3) box->hide();
}

// Left, width, kind and colour stay as they are, so a mouth turned white by question 7 remains so.
void Form2::PutMouth(int top, int height) {
    Twips place = Shape3[0]->place();
    place.top = top;
    place.height = height;
    Shape3[0]->setPlace(place);
}
