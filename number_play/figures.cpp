/*
 * Runs a counting game: red and green circles pose an addition or subtraction, and the pupil
 * answers on number keys 0 to 20. NewCircleQuestion draws a question and keeps its counts and
 * answer in vars, where AnswerWithKey finds them when a key is pressed. AnswerWithKey judges the
 * key, moves the mascot's pieces, shows the score and calls EndGame when CountAnswer reports the
 * end. The shapes are built once in the constructor; after that they are only hidden, shown or
 * moved.
 */
#include "figures.h"

#include <QApplication>
#include <vector>

#include "registry.h"

using namespace Qt::Literals::StringLiterals;
using kit::Look;
using kit::Shape;
using namespace number_play;

namespace {

// Keys 0 to 10 fill the first row and 11 to 20 the second, which starts one step further right. So
// each second-row key sits below the key ten lower: 13 and 3 both have left 2400.
Twips NumberButtonPlace(int i) {
    if (i <= 10) return {960 + 480 * i, 6720, 375, 375};
    return {1440 + 480 * (i - 11), 7200, 375, 375};
}

Twips CirclePlace(int column, int top) {
    return {CircleLeft(column), top, kCircleSize, kCircleSize};
}

// Circles 0 to 9 take the first row, the others the row one step below. Together with column i %
// 10, circle 13 becomes the fourth in the second row.
int AnswerTop(int i, int firstRowTop) {
    return firstRowTop + (i < 10 ? 0 : kAnswerRowStep);
}

// Reads the whole place back and changes only its top, so left, width and height keep their
// current values.
void MoveTop(Shape* shape, int top) {
    Twips place = shape->place();
    place.top = top;
    shape->setPlace(place);
}

}  // namespace

Form3::Form3(Registry& registry)
    : DrillWindow(registry, 3, u"１ねんせい の ずすう"_s, 9105, 8025, QString()),
      vars(registry.variables<Form3Variables>()) {
    const Look button = buttonLook();
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    Label1 = kit::label(this, u"Label1"_s, {1920, 720, 4095, 720},
                        Look::opaque(0xFFFFFF).border1().gothic(9.75), u"かいし ぼたん おしてね"_s);
    // The prompts lay out their lines with runs of blanks.
    Label1->setBreakAtBlanks(true);
    Command1 = kit::button(this, u"Command1"_s, u"かいし"_s, {7560, 1080, 855, 375}, button);
    Command4 = kit::button(this, u"Command4"_s, u"つぎへ"_s, {7560, 1560, 855, 375}, button);
    // No new button is made: this and Command5 below are further names for buttons the window
    // already has.
    Command3 = QuitButton;
    Label9 = kit::label(this, u"Label9"_s, {6960, 3120, 975, 255},
                        Look::opaque(0xFFC0FF).border1().gothic(9.75), u"さいてん"_s);
    Text1 = kit::textBox(this, u"Text1"_s, {6720, 3480, 1575, 375}, Look::opaque(0xFFC0FF).gothic(9), false);
    // The lefts fall as j rises, so the markers count from right to left: 2 stands at 4800 and 10
    // at 1920.
    static constexpr int markerLefts[5] = {4800, 4080, 3360, 2640, 1920};
    for (int j = 0; j < 5; ++j)
        Label6[j] = kit::label(this, kit::indexed("Label6", j), {markerLefts[j], 3960, 255, 255},
                               Look::opaque(0xFFFFFF).centred().gothic(9, false), NumberText(2 * (j + 1)));
    Label3[0] = kit::label(this, u"Label3_0"_s, {1440, 4680, 375, 375},
                           Look::opaque(0xFFFFFF).gothic(18, false), u"＋"_s);
    for (int i = 0; i < 10; ++i)
        Shape5[i] = kit::shape(this, kit::indexed("Shape5", i), Shape::Kind::Circle,
                               CirclePlace(i, kRedTopDesign), kit::rgb(0xFF0000), std::nullopt);
    for (int i = 0; i < 10; ++i)
        Shape6[i] = kit::shape(this, kit::indexed("Shape6", i), Shape::Kind::Circle,
                               CirclePlace(i, kGreenTopDesign), kit::rgb(0x00FF00), std::nullopt);
    Line1_0 = kit::line(this, u"Line1_0"_s, 1440, 5160, 5520, 5160, windowText, 1);
    for (int i = 0; i < 20; ++i)
        Shape2[i] =
            kit::shape(this, kit::indexed("Shape2", i), Shape::Kind::Circle,
                       CirclePlace(i % 10, AnswerTop(i, kAnswerTopDesign)), kit::rgb(0xC04000), windowText);
    Look verdict = Look::opaque(0xFFFFFF).gothic(15.75);
    verdict.ink = QApplication::palette().color(QPalette::ButtonText);
    Label4 = kit::label(this, u"Label4"_s, {360, 5280, 1215, 495}, verdict);
    // The written sum is stacked as on paper: red count at 4320, sign and green count at 4680,
    // rule at 5160, answer at 5280. Its three boxes stay empty until a key is pressed.
    const Look writtenSum = Look::transparent().rightAligned().gothic(12);
    Text2 = kit::textBox(this, u"Text2"_s, {7320, 4320, 495, 375}, writtenSum, false);
    Label3[1] = kit::label(this, u"Label3_1"_s, {6840, 4680, 375, 375},
                           Look::opaque(0xFFFFFF).gothic(18, false), u"＋"_s);
    Text3 = kit::textBox(this, u"Text3"_s, {7320, 4680, 495, 375}, writtenSum, false);
    Line2 = kit::line(this, u"Line2"_s, 6840, 5160, 7920, 5160, windowText, 1);
    Text4 = kit::textBox(this, u"Text4"_s, {7080, 5280, 735, 375}, writtenSum, false);
    Label5 = kit::label(this, u"Label5"_s, {6120, 5280, 735, 255}, Look::opaque(0xFFFFFF).gothic(9));
    Label2 = kit::label(this, u"Label2"_s, {960, 6360, 615, 255}, Look::opaque(0xC0C0FF).gothic(9, false),
                        u"ボタン"_s);
    Look numberButton = button;
    numberButton.points = 9.75;
    // A key's index is also the number on it and the answer it gives, so the order of this array
    // must not change.
    for (int i = 0; i < 21; ++i)
        Command2[i] =
            kit::button(this, kit::indexed("Command2", i), NumberText(i), NumberButtonPlace(i), numberButton);
    Frame1 = kit::frame(this, u"Frame1"_s, u"えらんでね"_s, {6720, 6240, 1215, 855},
                        Look::opaque(0xC0C0FF).text(0x0000FF).gothic(9));
    Option1 = kit::option(Frame1, u"Option1"_s, u"たし算"_s, {120, 240, 975, 165},
                          Look::opaque(0xFFFFFF).gothic(9));
    Option2 = kit::option(Frame1, u"Option2"_s, u"ひき算"_s, {120, 600, 975, 165},
                          Look::opaque(0xFFFFFF).gothic(9));
    Command5 = PrintButton;

    // The mascot is put together from these ovals and circles. Index 4 of Shape4 gets no shape
    // here, so code that walks the array must not count on one.
    const QColor black(Qt::black), yellow = kit::rgb(0xFFFF00), dark = kit::rgb(0x404040);
    Shape7[0] = kit::shape(this, u"Shape7_0"_s, Shape::Kind::Oval, {480, 3720, 495, 735}, yellow, black);
    Shape7[1] =
        kit::shape(this, u"Shape7_1"_s, Shape::Kind::Oval, {1200, 3360, 495, 735}, yellow, windowText);
    Shape4[0] =
        kit::shape(this, u"Shape4_0"_s, Shape::Kind::Circle, {120, 1800, 495, 495}, yellow, windowText);
    Shape4[2] =
        kit::shape(this, u"Shape4_2"_s, Shape::Kind::Circle, {1080, 1680, 495, 495}, yellow, windowText);
    Shape3[0] = kit::shape(this, u"Shape3_0"_s, Shape::Kind::Oval, {720, 2760, 375, 135}, kit::rgb(0xFF0000),
                           windowText);
    Shape4[3] = kit::shape(this, u"Shape4_3"_s, Shape::Kind::Circle, {1080, 2280, 135, 135}, black, dark);
    Shape4[1] = kit::shape(this, u"Shape4_1"_s, Shape::Kind::Circle, {600, 2160, 135, 375}, black, dark);
    Shape4[5] = kit::shape(this, u"Shape4_5"_s, Shape::Kind::Circle, {840, 2400, 135, 255},
                           kit::rgb(0x00FF00), windowText);
    Shape1 = kit::shape(this, u"Shape1"_s, Shape::Kind::Circle, {360, 1920, 1095, 1095}, yellow, windowText);
    Shape3[1] =
        kit::shape(this, u"Shape3_1"_s, Shape::Kind::Oval, {360, 2760, 1335, 1215}, yellow, windowText);

    // Listed from front to back. Shape1 and Shape3[1] are created last, and Qt puts newer siblings
    // on top, so without this order the two large yellow shapes would cover the small pieces lying
    // on them. They therefore close the list.
    std::vector<QWidget*> order{Shape7[0], Shape7[1], Shape4[0], Shape4[2], Label1, Label2, Label4};
    order.insert(order.end(), Shape5.begin(), Shape5.begin() + 5);
    order.insert(order.end(), {Shape3[0], Shape4[3], Shape4[1], Shape4[5]});
    order.insert(order.end(), Shape5.begin() + 5, Shape5.end());
    order.insert(order.end(), Shape6.begin(), Shape6.end());
    order.insert(order.end(), {Label3[0], Line1_0});
    order.insert(order.end(), Shape2.begin(), Shape2.end());
    order.insert(order.end(),
                 {Line2, Label3[1], Label5, Label8, Label7[1], Label7[0], Label9, Line1[1], Line1[2],
                  Label6[4], Label6[3], Label6[2], Label6[1], Label6[0], Shape1, Shape3[1]});
    kit::stackFrontFirst(this, order);

    // Hidden until the first question, when NewCircleQuestion shows them.
    for (kit::Label* marker : Label6) marker->hide();
    Option1->setChecked(true);

    connect(Command1, &QPushButton::clicked, this, &Form3::StartGame);
    connect(Command4, &QPushButton::clicked, this, &Form3::NextQuestion);
    // The index is captured by value, since the loop variable is gone by the time a key is
    // clicked.
    for (int i = 0; i < 21; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { AnswerWithKey(i); });
}

// The counts live in the registry's variables, not in the window, so they are zeroed here even
// though EndGame does it too: a game broken off midway may have left some behind.
void Form3::StartGame() {
    Label1->clear();
    vars.Score = 0;
    vars.AnswerCount = 0;
    NewCircleQuestion();
}

// Keeps score and answer count. Passing over a question does not count as an answer, because only
// AnswerWithKey calls CountAnswer.
void Form3::NextQuestion() {
    Label4->clear();
    NewCircleQuestion();
}

// Everything from the last question is wiped or hidden first, since the loops further down only
// show circles and would otherwise leave old ones standing.
void Form3::NewCircleQuestion() {
    registry().random().seedFromClock();
    Text2->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());
    for (kit::Label* marker : Label6) marker->show();
    // During a game only the next button works, not the start button; EndGame swaps them back.
    Command1->setEnabled(false);
    Command4->setEnabled(true);
    Label1->clear();
    // The constructor places the circles at their design heights; the first question moves them to
    // the question heights, and later ones set the same heights again.
    for (int i = 0; i < 10; ++i) {
        Shape5[i]->hide();
        MoveTop(Shape5[i], kRedTopQuestion);
        Shape6[i]->hide();
        MoveTop(Shape6[i], kGreenTopQuestion);
    }
    for (int i = 0; i < 20; ++i) {
        Shape2[i]->hide();
        MoveTop(Shape2[i], AnswerTop(i, kAnswerTopQuestion));
    }
    // Read once, so that the drawn question, both signs and the prompt agree.
    const bool addition = Option1->isChecked();
    const CircleQuestion question = DrawCircleQuestion(registry().random(), addition);
    const QString sign = addition ? u"＋"_s : u"－"_s;
    Label3[0]->setText(sign);
    Label3[1]->setText(sign);
    // Kept for AnswerWithKey, which runs later and sees only the key's number.
    vars.RedCount = question.red;
    vars.GreenCount = question.green;
    vars.CorrectAnswer = question.answer;
    // A count of 7 shows circles 0 to 6. Each colour has ten circles, so neither count may exceed
    // 10.
    for (int i = 0; i < static_cast<int>(question.red); ++i) Shape5[i]->show();
    for (int i = 0; i < static_cast<int>(question.green); ++i) Shape6[i]->show();
    Label1->setText(
        addition
            ? u"あかいろ の まる　と　みどりのまる　あわせていくつ ある。      かず の ぼたん を おしてこたえてください。"_s
            : u"あかいろ の まる から　みどりのまる ひいたらいくつ 、      かず の ぼたん を おしてこたえてください。"_s);
}

void Form3::AnswerWithKey(int buttonIndex) {
    const int v = buttonIndex;
    // Shows as many circles as the pupil answered, right or wrong, to be compared with the
    // question. Key 0 shows none, and key 20 shows all twenty.
    for (int i = 0; i < v; ++i) Shape2[i]->show();
    // The full sum with its correct answer appears after either verdict.
    Text2->setText(WrittenNumber(vars.RedCount));
    Text3->setText(WrittenNumber(vars.GreenCount));
    Text4->setText(WrittenNumber(vars.CorrectAnswer));
    if (IsRightCircleAnswer(v, vars.CorrectAnswer)) {
        vars.Score += kPointsPerRight;
        // The points are added first because the step is looked up by the new score. Scores
        // without a step leave the mascot as it is; otherwise one piece slides sideways, as only
        // its left changes.
        if (const auto step = MascotStepAt(vars.Score)) {
            Shape* piece = Piece(step->piece);
            Twips place = piece->place();
            place.left = step->newLeft;
            piece->setPlace(place);
        }
        Label4->setText(u"あたり"_s);
        Label5->setText(u"こたえ"_s);
        Label1->setText(u"こたえ の かず と まるのかず あってるかな、 こえをだしてかぞえよう！"_s);
    } else {
        // A wrong answer costs no points but changes the mascot. Height and tops are set to fixed
        // values rather than shifted, so a second wrong answer moves nothing further.
        Twips mouth = Shape3[0]->place();
        mouth.height = 80;
        mouth.top = 1900;
        Shape3[0]->setPlace(mouth);
        MoveTop(Shape3[1], 2500);
        Label4->setText(u"はずれ "_s);
    }
    // Must come before EndGame, which zeroes the score: the box then still shows the final result
    // after the game.
    Text1->setText(ScoreText(vars.Score));
    // On the last answer EndGame replaces the prompt set above with the invitation to start again,
    // while the verdict and the written sum stay visible.
    if (CountAnswer(vars.AnswerCount)) EndGame();
}

void Form3::EndGame() {
    Command4->setEnabled(false);
    Command1->setEnabled(true);
    Label1->setText(u" かいし を おしてね"_s);
    vars.Score = 0;
    vars.AnswerCount = 0;
}

// Maps the piece named in a mascot step to its widget. There is no default case, so a compiler can
// warn when a new piece is left out of the switch.
Shape* Form3::Piece(MascotPiece piece) const {
    switch (piece) {
        case MascotPiece::Shape7_0:
            return Shape7[0];
        case MascotPiece::Shape7_1:
            return Shape7[1];
        case MascotPiece::Shape4_0:
            return Shape4[0];
        case MascotPiece::Shape4_2:
            return Shape4[2];
        case MascotPiece::Shape3_0:
            return Shape3[0];
        case MascotPiece::Shape4_3:
            return Shape4[3];
        case MascotPiece::Shape4_1:
            return Shape4[1];
        case MascotPiece::Shape4_5:
            return Shape4[5];
        case MascotPiece::Shape1:
            return Shape1;
        case MascotPiece::Shape3_1:
            return Shape3[1];
    }
    // Reached only by a value outside the cases above; callers use the result unchecked, so a real
    // shape is returned.
    return Shape1;
}
