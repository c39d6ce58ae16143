/*
 * Lays out two columns for repeated addition or subtraction, draws a step number for each and
 * grades the twelve boxes. The constructor places both columns with one loop fed by kLeft and
 * kRight, so a column's number and box indices follow from its first ones. StartSheet leaves the
 * step and start numbers in vars, and GradeSheet rebuilds the answers from them instead of reading
 * the labels. The option buttons have no handler here: they are read when start or grade is
 * pressed.
 */
#include "elevator_sums.h"

#include "registry.h"
#include "system_colours.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using elevator::SystemWindow;
using elevator::SystemWindowText;
using kit::Look;

// The places of one column; the right column's signs count down from 11 and its rules are numbered
// out of order, as the design has them.
struct ColumnPlaces {
    // Positions across the window; the heights are the same for both columns and come from the
    // constants below.
    int signX, numberX, ruleLeft, ruleRight, boxX, answerX;
    int firstNumber, firstBox;
    std::array<int, 6> sign, rule;
};

// The first number and box are 0 here and 7 and 6 on the right, because a column has seven
// numbers, the start and six floors, but six boxes. The sign and rule tables of both columns
// together use 0 to 11 once each.
constexpr ColumnPlaces kLeft{480, 840, 480, 2160, 840, 2160, 0, 0, {0, 1, 2, 3, 4, 5}, {0, 1, 3, 4, 5, 6}};
constexpr ColumnPlaces kRight{
    3720, 4080, 3720, 5400, 4080, 5400, 7, 6, {11, 10, 9, 8, 7, 6}, {11, 10, 9, 8, 7, 2}};

constexpr int kStartTop = 1920;
constexpr int kFloorTop = 2280;  // floor 1; each floor lies 720 below the one above
constexpr int kFloorPitch = 720;

}  // namespace

// Ends in LoadDrill, which needs Counter, so the counter has to be created before that call.
Form6::Form6(Registry& registry)
    : DrillWindow(registry, 6, u"Tokel  エレベーターけいさん （１ねん、２ねんせい用）"_s, 8565, 7335,
                  u"エレベーターたし算、ひき算"_s),
      vars(registry.variables<Form6Variables>()) {
    Label3 = kit::label(this, u"Label3"_s, {120, 720, 3600, 720},
                        Look::opaque(0xFFFFFF).border1().mincho(9.75), u"上から下に計算を を しよう。"_s);
    Label17 =
        kit::label(this, u"Label17"_s, {5520, 720, 1095, 375}, Look::opaque(0xFF8080).centred().gothic(9.75));
    Counter = new ElapsedCounter(this, vars.Clock, 6);
    Command1 = kit::button(this, u"Command1"_s, u"スタート"_s, {7200, 720, 855, 375}, buttonLook());
    Command3 = kit::button(this, u"Command3"_s, u"さいてん"_s, {7200, 1200, 855, 375}, buttonLook());
    Frame1 = kit::frame(this, u"Frame1"_s, u"えらんでね"_s, {6840, 2160, 1215, 1095},
                        Look::opaque(0xC0C0FF).text(0x0000C0).mincho(8.25, false));
    Look modeLook = Look::opaque(0xFFFFFF).mincho(9);
    Option1 = kit::option(Frame1, u"Option1"_s, u"たし算"_s, {120, 240, 975, 285}, modeLook);
    // Changed after Option1 was made, so that the system window colour goes to Option2 alone.
    modeLook.back = SystemWindow();
    Option2 = kit::option(Frame1, u"Option2"_s, u"ひき算"_s, {120, 600, 975, 315}, modeLook);
    Frame2 = kit::frame(this, u"Frame2"_s, u"レベル"_s, {6840, 4320, 1215, 1335},
                        Look::opaque(0xC0C0FF).text(0x000000).mincho(8.25, false));
    const Look levelLook = Look::opaque(0xFFFFFF).mincho(8.25);
    Option5 = kit::option(Frame2, u"Option5"_s, u"ﾚﾍﾞﾙ１"_s, {120, 240, 975, 285}, levelLook);
    Option6 = kit::option(Frame2, u"Option6"_s, u"ﾚﾍﾞﾙ２"_s, {120, 600, 975, 285}, levelLook);
    Option7 = kit::option(Frame2, u"Option7"_s, u"ﾚﾍﾞﾙ３"_s, {120, 960, 975, 255}, levelLook);
    // One default in each frame, so a first press of start without any choice gives addition at
    // level 1.
    Option1->setChecked(true);
    Option5->setChecked(true);

    const Look signLook = Look::opaque(0xFFFFFF).gothic(12);
    const Look numberLook = Look::opaque(0xFFFFFF).rightAligned().gothic(12);
    Look boxLook = Look::transparent().rightAligned().gothic(12);
    boxLook.back = SystemWindow();
    const Look answerLook = Look::opaque(0xFFFFFF).text(0xFF0000).gothic(9);
    for (const ColumnPlaces& c : {kLeft, kRight}) {
        const auto start = static_cast<std::size_t>(c.firstNumber);
        Label1[start] = kit::label(this, kit::indexed("Label1", c.firstNumber),
                                   {c.numberX, kStartTop, 1215, 375}, numberLook);
        // Each floor adds a sign, a number, a rule, a box and an answer label. The number index is
        // one ahead of the floor because the column's first slot holds the start number.
        for (int floor = 0; floor < 6; ++floor) {
            const int top = kFloorTop + kFloorPitch * floor;
            const auto f = static_cast<std::size_t>(floor);
            const int number = c.firstNumber + 1 + floor;
            const int box = c.firstBox + floor;
            // The plus sign fits the default choice; StartSheet sets the signs again for the
            // operation selected then.
            Label2[static_cast<std::size_t>(c.sign[f])] = kit::label(
                this, kit::indexed("Label2", c.sign[f]), {c.signX, top, 255, 255}, signLook, u"＋"_s);
            Label1[static_cast<std::size_t>(number)] =
                kit::label(this, kit::indexed("Label1", number), {c.numberX, top, 1215, 375}, numberLook);
            Line2[static_cast<std::size_t>(c.rule[f])] =
                kit::line(this, kit::indexed("Line2", c.rule[f]), c.ruleLeft, top + 360, c.ruleRight,
                          top + 360, SystemWindowText());
            // The box begins at the height of the rule, 360 below the floor's top, and its 345
            // units end 15 before the next floor.
            Text1[static_cast<std::size_t>(box)] =
                kit::textBox(this, kit::indexed("Text1", box), {c.boxX, top + 360, 1215, 345}, boxLook, true);
            Label9[static_cast<std::size_t>(box)] =
                kit::label(this, kit::indexed("Label9", box), {c.answerX, top + 480, 975, 255}, answerLook);
        }
    }

    connect(Command1, &QPushButton::clicked, this, &Form6::StartSheet);
    connect(Command3, &QPushButton::clicked, this, &Form6::GradeSheet);
    kit::raiseInputs(this);
    LoadDrill();
}

// Seeds the registry's generator as the window is built. Later starts do not seed again but draw
// on from there.
void Form6::LoadDrill() {
    Counter->Stop();
    registry().random().seedFromClock();
}

// Read by both StartSheet and GradeSheet at the moment of the press. Anything but a checked
// Option2 counts as addition.
elevator::Operation Form6::SelectedOperation() const {
    return Option2->isChecked() ? elevator::Operation::Subtraction : elevator::Operation::Addition;
}

// Empties the sheet, score label included, before drawing, so that no entry or answer of the last
// sheet stays beside the new numbers.
void Form6::StartSheet() {
    using elevator::Operation;
    vars.Score = 0;
    for (kit::Label* l : Label1) l->clear();
    for (kit::TextBox* t : Text1) t->setText(QString());
    for (kit::Label* l : Label9) l->clear();
    Label17->clear();

    const Operation operation = SelectedOperation();
    // Level 0 means that no level is checked: the sheet then stays empty, though the clock still
    // restarts.
    const int level = Option5->isChecked() ? 1 : Option6->isChecked() ? 2 : Option7->isChecked() ? 3 : 0;
    if (level != 0) {
        const bool subtraction = operation == Operation::Subtraction;
        for (kit::Label* sign : Label2) sign->setText(subtraction ? u"－"_s : u"＋"_s);
        const elevator::StepNumbers steps = elevator::DrawStepNumbers(registry().random(), operation, level);
        // Slots 0 and 7 match the Label1 slots that head the two columns, so one index serves both
        // arrays in the loop below.
        vars.StepNumbers[0] = steps.left;
        vars.StepNumbers[7] = steps.right;
        for (const std::size_t first : {std::size_t{0}, std::size_t{7}}) {
            const float step = vars.StepNumbers[first];
            // For a step of 7 the column starts at 42 and runs down through 35, 28, 21, 14 and 7
            // to 0.
            if (subtraction) vars.StartNumbers[first] = elevator::SubtractionStart(step);
            // In addition the step is itself the start number, so the first floor asks for twice
            // the step.
            Label1[first]->setText(NumberText(subtraction ? vars.StartNumbers[first] : step));
            for (std::size_t floor = 1; floor <= 6; ++floor) Label1[first + floor]->setText(NumberText(step));
        }
    }
    Counter->Restart();
}

// Stops the clock before reading the boxes, then writes the answers and the score to vars and the
// window. The entries stay in their boxes, so the sheet can be corrected and graded again.
void Form6::GradeSheet() {
    using elevator::Operation;
    Counter->Stop();
    for (std::size_t i = 0; i < Text1.size(); ++i) vars.EnteredAnswers[i] = ReadEntry(Text1[i]->text());

    // Graded by the operation selected now, whatever the sheet was laid out with.
    const Operation operation = SelectedOperation();
    // Set to zero because the loop adds each column's points; without it a second press would add
    // to the first score.
    vars.Score = 0;
    for (const std::size_t column : {std::size_t{0}, std::size_t{1}}) {
        // Slot 0 or 7, where StartSheet put the step of this column.
        const float step = vars.StepNumbers[7 * column];
        const std::array<float, 6> chain =
            operation == Operation::Addition
                ? elevator::AdditionChain(step)
                : elevator::SubtractionChain(vars.StartNumbers[7 * column], step);
        // Boxes 0 to 5 belong to the left column and 6 to 11 to the right, in the entries and the
        // answers alike.
        const std::size_t first = 6 * column;
        std::copy(chain.begin(), chain.end(),
                  vars.CorrectAnswers.begin() + static_cast<std::ptrdiff_t>(first));
        // A column earns at most 5 x 8 + 10 = 50 points, so a full sheet gives 100.
        vars.Score += elevator::ColumnPoints(
            std::span<const double, 6>(vars.EnteredAnswers.data() + first, 6),
            std::span<const float, 6>(vars.CorrectAnswers.data() + first, 6), operation);
    }
    for (std::size_t i = 0; i < Label9.size(); ++i) Label9[i]->setText(NumberText(vars.CorrectAnswers[i]));
    Label17->setText(NumberText(vars.Score) + u"  てん "_s);
}
