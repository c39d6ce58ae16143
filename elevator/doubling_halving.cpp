/*
 * Builds a practice sheet with a doubling column and a halving ladder, and grades what is typed
 * into it. The constructor lays out the controls and ends in LoadDrill; the start button then runs
 * StartSheet and the grade button GradeSheet. StartSheet draws the numbers into vars.ChainNumbers
 * and already stores the halving quotients in vars.CorrectAnswers, while the doubling answers are
 * worked out at grading. The chains and the score come from the elevator functions, so much of the
 * code here maps array slots to places on the window.
 */
#include "doubling_halving.h"

#include "elevator_chains.h"
#include "registry.h"
#include "system_colours.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using elevator::SystemWindow;
using elevator::SystemWindowText;
using kit::Look;

// The doubling column: floor k's sign, number and rule lie 720 below floor k - 1's.
constexpr int kBaseTop = 1920;
constexpr int kFloorTop = 2280;
// A floor's box starts 360 below the floor's top and is 345 high, so it ends at 705 and leaves 15
// before the next floor.
constexpr int kFloorPitch = 720;
// Line2 slots by floor. Together with kHalvingRule they use 0 to 13 once each; a slot named twice
// would leave another one null.
constexpr std::array<int, 6> kDoublingRule{0, 1, 3, 4, 5, 6};

// The halving ladder: row r's divisor, bracket and dividend lie 480 below row r - 1's.
constexpr int kRowTop = 2280;
// A quotient box also lies 480 below its row's top, which is the top of the next row, so each
// quotient is written where the next dividend is read.
constexpr int kRowPitch = 480;
constexpr std::array<int, 8> kBracket{11, 10, 9, 8, 7, 6, 12, 13};
constexpr std::array<int, 8> kHalvingRule{11, 10, 9, 8, 7, 2, 12, 13};
// Two of the correct-answer labels sit lower than their boxes.
constexpr std::array<int, 7> kHalvingAnswerTop{2760, 3240, 3720, 4320, 4680, 5160, 5760};

}  // namespace

// StartSheet and GradeSheet walk Label1, Text1 and Label9 from end to end without a null check, so
// every slot of these arrays has to be filled here.
Form9::Form9(Registry& registry)
    : DrillWindow(registry, 9, u"Tokel  エレベーター  バイバイ、ハンハン  ゲーム"_s, 9765, 8715,
                  u"バイバイ、ハンハン　ゲーム"_s),
      vars(registry.variables<Form9Variables>()) {
    Label3 = kit::label(
        this, u"Label3"_s, {120, 720, 3840, 1080},
        Look::opaque(0xFFFFFF).text(0xFF0000).border1().mincho(9.75),
        u"かけざんは　数字を下にむかって、２ばい　してみよう！　　　　　　　　　　　　　　　　　わりざんは　数字を　下にむかって　半分にわけてみょう！下の数字をばい、ばい　してもおなじだよ！"_s);
    Label17 =
        kit::label(this, u"Label17"_s, {5520, 720, 1095, 375}, Look::opaque(0xFF8080).centred().gothic(9.75));
    Counter = new ElapsedCounter(this, vars.Clock, 9);
    Command1 = kit::button(this, u"Command1"_s, u"スタート"_s, {7200, 720, 855, 375}, buttonLook());
    Command3 = kit::button(this, u"Command3"_s, u"さいてん"_s, {7200, 1200, 855, 375}, buttonLook());
    Frame1 = kit::frame(this, u"Frame1"_s, QString(), {6840, 2160, 1215, 1095},
                        Look::opaque(0xC0C0FF).mincho(8.25, false));
    Option1 = kit::option(Frame1, u"Option1"_s, u"たし算"_s, {120, 240, 975, 285},
                          Look::opaque(0xFFFFFF).mincho(9));
    Option2 = kit::option(Frame1, u"Option2"_s, u"ひき算"_s, {120, 600, 975, 315},
                          Look::opaque(0xFFFFFF).mincho(9));
    Frame2 = kit::frame(this, u"Frame2"_s, QString(), {6840, 4320, 1215, 1335},
                        Look::opaque(0xC0C0FF).mincho(8.25, false));
    Option5 = kit::option(Frame2, u"Option5"_s, u"ﾚﾍﾞﾙ１"_s, {120, 240, 975, 285},
                          Look::opaque(0xFFFFFF).mincho(8.25));
    Option6 = kit::option(Frame2, u"Option6"_s, u"ﾚﾍﾞﾙ２"_s, {120, 600, 975, 285},
                          Look::opaque(0xFFFFFF).mincho(8.25));
    Option7 = kit::option(Frame2, u"Option7"_s, u"ﾚﾍﾞﾙ３"_s, {120, 960, 975, 255},
                          Look::opaque(0xFFFFFF).mincho(8.25));
    // StartSheet draws numbers only while Option5 is checked and GradeSheet grades only while
    // Option1 is, so both must be set although the pupil never sees them. They have different
    // parent frames, so checking one does not uncheck the other.
    Option1->setChecked(true);
    Option5->setChecked(true);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Frame1, Option1, Option2, Frame2, Option5, Option6, Option7})
        hidden->setVisible(false);

    const Look baseLook = Look::opaque(0x80FFFF).rightAligned().gothic(14.25);
    const Look signLook = Look::opaque(0xFFFFFF).gothic(14.25);
    const Look numberLook = Look::opaque(0xFFFFFF).rightAligned().gothic(14.25);
    const Look bracketLook = Look::opaque(0xFFFFFF).gothic(18);
    Look boxLook = Look::transparent().rightAligned().gothic(14.25);
    boxLook.back = SystemWindow();
    // Copied before the fill, so that the white background goes to the first floor's box alone.
    Look firstBoxLook = boxLook;
    firstBoxLook.fill(0xFFFFFF);
    const Look answerLook = Look::opaque(0xFFFFFF).text(0xFF0000).gothic(11.25);

    Label1[0] = kit::label(this, u"Label1_0"_s, {840, kBaseTop, 1215, 375}, baseLook);
    for (int floor = 0; floor < 6; ++floor) {
        const int top = kFloorTop + kFloorPitch * floor;
        const auto f = static_cast<std::size_t>(floor);
        Label2[f] = kit::label(this, kit::indexed("Label2", floor), {480, top, 255, 255}, signLook, u"×"_s);
        Label1[f + 1] =
            kit::label(this, kit::indexed("Label1", floor + 1), {840, top, 1215, 375}, numberLook);
        // The rule lies level with the top edge of the box, between the multiplier above and the
        // product below.
        Line2[static_cast<std::size_t>(kDoublingRule[f])] =
            kit::line(this, kit::indexed("Line2", kDoublingRule[f]), 480, top + 360, 2160, top + 360,
                      SystemWindowText());
        Text1[f] = kit::textBox(this, kit::indexed("Text1", floor), {720, top + 360, 1335, 345},
                                floor == 0 ? firstBoxLook : boxLook, true);
        Label9[f] = kit::label(this, kit::indexed("Label9", floor), {2160, top + 480, 975, 255}, answerLook);
    }

    // The one dividend that is printed; the dividends of the later rows are the quotients in the
    // boxes.
    Label1[7] = kit::label(this, u"Label1_7"_s, {4080, kRowTop, 1215, 375}, baseLook);
    for (int row = 0; row < 8; ++row) {
        const int top = kRowTop + kRowPitch * row;
        const auto r = static_cast<std::size_t>(row);
        Label1[8 + r] = kit::label(this, kit::indexed("Label1", 8 + row), {3360, top, 375, 375}, numberLook);
        Label2[static_cast<std::size_t>(kBracket[r])] = kit::label(
            this, kit::indexed("Label2", kBracket[r]), {3720, top, 255, 375}, bracketLook, u"）"_s);
        Line2[static_cast<std::size_t>(kHalvingRule[r])] =
            kit::line(this, kit::indexed("Line2", kHalvingRule[r]), 3720, top + 360, 5400, top + 360,
                      SystemWindowText());
        // Eight divisions need only seven boxes: with b = 3 the last row halves 6, and its result
        // 3 is already printed.
        if (row < 7) {
            Text1[6 + r] = kit::textBox(this, kit::indexed("Text1", 6 + row), {3960, top + 480, 1335, 345},
                                        boxLook, true);
            Label9[6 + r] = kit::label(this, kit::indexed("Label9", 6 + row),
                                       {5400, kHalvingAnswerTop[r], 975, 255}, answerLook);
        } else {
            // The base b stands where the eighth quotient would be written.
            Label1[16] = kit::label(this, u"Label1_16"_s, {4800, top + 480, 375, 375}, numberLook);
        }
    }

    connect(Command1, &QPushButton::clicked, this, &Form9::StartSheet);
    connect(Command3, &QPushButton::clicked, this, &Form9::GradeSheet);
    kit::raiseInputs(this);
    // Must come after Counter is created, since LoadDrill stops it.
    LoadDrill();
}

// Leaves vars.ChainNumbers and vars.CorrectAnswers as they are. StartSheet does not seed again, so
// repeated starts go on through one random sequence.
void Form9::LoadDrill() {
    Counter->Stop();
    registry().random().seedFromClock();
}

void Form9::StartSheet() {
    vars.Score = 0;
    for (kit::Label* l : Label1) l->clear();
    for (kit::TextBox* t : Text1) t->setText(QString());
    for (kit::Label* l : Label9) l->clear();
    // The score label keeps the last grading's score until the next one.

    if (Option5->isChecked()) {
        // A reference, so the numbers drawn stay in vars for GradeSheet. The base is 1 to 5, which
        // lets the doubling column reach 5 x 64 = 320 at most.
        auto& chain = vars.ChainNumbers;
        chain[0] = DrawRandom(registry().random(), 5, 1);
        Label1[0]->setText(NumberText(chain[0]));
        for (std::size_t k = 1; k <= 6; ++k) {
            chain[k] = 2;
            Label1[k]->setText(NumberText(chain[k]));
        }
        chain[16] = DrawRandom(registry().random(), 5, 1);
        Label1[16]->setText(NumberText(chain[16]));
        for (std::size_t k = 8; k <= 15; ++k) {
            chain[k] = 2;
            Label1[k]->setText(NumberText(chain[k]));
        }
        // Needs the divisors in slots 8 to 15 and b in slot 16 to be set already. For b = 3 the
        // quotients are 384, 192, 96, 48, 24, 12 and 6, and the top number is 768.
        const elevator::HalvingLadder ladder =
            elevator::BuildHalvingLadder(chain[16], std::span<const float, 8>(chain.data() + 8, 8));
        // The seven quotients go to slots 6 to 12, the same positions as their boxes in Text1.
        std::copy(ladder.quotients.begin(), ladder.quotients.end(), vars.CorrectAnswers.begin() + 6);
        chain[7] = ladder.top;
        Label1[7]->setText(NumberText(chain[7]));
    }
    // Comes last, so that laying out the sheet is not counted in the pupil's time.
    Counter->Restart();
}

// Works the score out afresh from the boxes as they stand, so a second press does not add to the
// first.
void Form9::GradeSheet() {
    Counter->Stop();
    // Thirteen boxes are read into an array of fifteen; the last two elements take no part, so the
    // spans below are cut to 13.
    for (std::size_t i = 0; i < Text1.size(); ++i) vars.EnteredAnswers[i] = ReadEntry(Text1[i]->text());
    if (Option1->isChecked()) {
        vars.Score = 0;
        // The span starts one past the base, at the first multiplier. For a base of 3 the answers
        // are 6, 12, 24, 48, 96 and 192.
        const std::array<float, 6> doubling = elevator::DoublingChain(
            vars.ChainNumbers[0], std::span<const float, 6>(vars.ChainNumbers.data() + 1, 6));
        std::copy(doubling.begin(), doubling.end(), vars.CorrectAnswers.begin());
        // The halving quotients are those the start stored, so a reopened window grades the last sheet.
        vars.Score = static_cast<std::int16_t>(
            elevator::DoublingHalvingScore(std::span<const double, 13>(vars.EnteredAnswers.data(), 13),
                                           std::span<const float, 13>(vars.CorrectAnswers.data(), 13)));
        // The answer appears beside each box whether the entry was right or wrong.
        for (std::size_t k = 0; k < Label9.size(); ++k)
            Label9[k]->setText(NumberText(vars.CorrectAnswers[k]));
    }
    Label17->setText(NumberText(vars.Score) + u"  てん "_s);
}
