/*
 * Runs a timed sheet of twenty addition problems: it builds the controls, lays out numbers for the
 * chosen mode and level, and grades the typed answers. StartSheet lets a worksheets function fill
 * vars, and ShowNumbers then copies vars to the labels. GradeSheet goes the other way, from the
 * answer boxes through GradeRows into vars and the red labels. Addition at level 1 instead walks
 * through five table pages with NextPage. Numbers, page and score live in vars, which outlives the
 * window, so StartSheet resets them.
 */
#include "addition_sheet.h"

#include "registry.h"
#include "sheet_controls.h"

using namespace Qt::Literals::StringLiterals;
using kit::Look;

// LoadDrill has to come last, since it uses Counter and Label3, and the rows must exist before a
// slot can place or clear them.
Form4::Form4(Registry& registry)
    : DrillWindow(registry, 4, u"Tokel  １年生の たしざん"_s, 9225, 8100, u"いちねんせい の たしざん"_s),
      vars(registry.variables<Form4Variables>()) {
    BuildRows(this, {2040, u"＋"_s, 11.25});
    const OptionLooks looks = SheetOptionLooks();
    Command1 = kit::button(this, u"Command1"_s, u"スタート"_s, {7560, 600, 855, 375}, buttonLook());
    Command4 = kit::button(this, u"Command4"_s, u"つぎの　　ページ"_s, {7560, 1080, 855, 375},
                           Look::opaque(0xFFC0FF).system());
    Frame1 = kit::frame(this, u"Frame1"_s, u"えらんでね"_s, {7560, 2520, 1455, 1455}, looks.frame);
    // Radio buttons exclude one another within their parent, so the separate frames keep mode and
    // level independent choices.
    Option1 = wrappedOption(Frame1, u"Option1"_s, u"たしざん"_s, {120, 240, 1215, 285}, looks.white);
    Option2 = wrappedOption(Frame1, u"Option2"_s, u"くりあがり"_s, {120, 600, 1215, 315}, looks.windowColour);
    Option3 = wrappedOption(Frame1, u"Option3"_s, u"１０に なるかず"_s, {120, 960, 1215, 375}, looks.white);
    Frame2 = kit::frame(this, u"Frame2"_s, u"レベル"_s, {7560, 4200, 1215, 1335}, looks.frame);
    Option5 = wrappedOption(Frame2, u"Option5"_s, u"ﾚﾍﾞﾙ１"_s, {120, 240, 975, 285}, looks.white);
    Option6 = wrappedOption(Frame2, u"Option6"_s, u"ﾚﾍﾞﾙ２"_s, {120, 600, 975, 285}, looks.white);
    Option7 = wrappedOption(Frame2, u"Option7"_s, u"ﾚﾍﾞﾙ３"_s, {120, 960, 975, 255}, looks.white);
    Label3 =
        kit::label(this, u"Label3"_s, {120, 1080, 3600, 720}, Look::opaque(0xFFFFFF).border1().mincho(9.75));
    Command3 = kit::button(this, u"Command3"_s, u"さいてん"_s, {3360, 6840, 855, 375}, buttonLook());
    Label9 =
        kit::label(this, u"Label9"_s, {4320, 6840, 1335, 495}, Look::opaque(0xFFC0FF).border1().mincho(12));
    Shape5 =
        DecorationSquares(this, {{{1560, 7440}, {1800, 7200}, {2040, 7440}, {2280, 7200}, {2520, 7440}}});
    Counter = new ElapsedCounter(this, vars.Clock, 4);
    Option1->setChecked(true);
    Option5->setChecked(true);
    kit::raiseInputs(this);

    connect(Command1, &QPushButton::clicked, this, &Form4::StartSheet);
    connect(Command3, &QPushButton::clicked, this, &Form4::GradeSheet);
    connect(Command4, &QPushButton::clicked, this, &Form4::NextPage);
    LoadDrill();
}

void Form4::LoadDrill() {
    Counter->Stop();
    Label3->setText(
        u"はじめに たしざんか、ひきざん、か えらんでください。                  レベル　を えらんで　   つぎに スタート をおしてね"_s);
    registry().random().seedFromClock();
}

void Form4::StartSheet() {
    vars.Score = 0;
    vars.PageNumber = 0;
    ClearRows();
    worksheets::ClearNumbers(vars);
    // A make-ten sheet hides these two, so they are brought back before the new mode is looked at.
    // Hiding does not uncheck a button, so a hidden level keeps its selection.
    Option6->setVisible(true);
    Option7->setVisible(true);
    PlaceRows(kStandardCells);
    Label9->clear();

    RandomGenerator& random = registry().random();
    const int level = Option5->isChecked() ? 1 : Option6->isChecked() ? 2 : 3;
    if (Option1->isChecked() && level == 1) {
        Command4->setVisible(true);
        // Start stays hidden until the last table page brings it back, which leaves Command4 as
        // the way forward.
        Command1->setVisible(false);
        ShowAdditionTablePage();
    } else if (Option1->isChecked()) {
        Command4->setVisible(false);
        Label3->setText(level == 2 ? u"たしたかず は ２０まで だよ！ "_s
                                   : u"おおきいかず も あるよ！  できないときは  レベル  を さげてね！"_s);
        // No sums are stored here; GradeRows works them out from the two numbers.
        worksheets::LayRandomAddition(vars, random, level);
        ShowNumbers(vars);
    } else if (Option2->isChecked()) {
        Command4->setVisible(false);
        Label3->setText(level == 1 ? u"くりあがり １０になるかず １１になるかずの たしざん。"_s
                        : level == 2 ? u"くりあがり １３、１４、１５ になるかず の たしざん。"_s
                                     : u"くりあがり １６、１７、１８、１９ になるかずの たしざん。 "_s);
        worksheets::LayCarrying(vars, random, level);
        ShowNumbers(vars);
    } else {
        Command4->setVisible(false);
        Option6->setVisible(false);
        Option7->setVisible(false);
        // Replaces the standard placement made above, putting the answer box where the missing
        // addend belongs.
        PlaceRows(kMissingAddendCells);
        Label3->setText(u"しろの ます に こたえてね！"_s);
        worksheets::LayMakeTen(vars, random);
        ShowNumbers(vars);
    }
    Text1[0]->setFocus();
    Counter->Restart();
}

// Expects PageNumber to be 0 to 4. BeginPage has to precede ShowNumbers, because it empties the
// number labels. Counter is left alone, so turning a page does not restart the clock.
void Form4::ShowAdditionTablePage() {
    BeginPage(Label9);
    Label3->setText(worksheets::AdditionTable(vars.PageNumber).prompt);
    worksheets::LayAdditionTablePage(vars, vars.PageNumber);
    ShowNumbers(vars);
    // Page 4 is the last of the five, so the two buttons swap back.
    if (vars.PageNumber == worksheets::kAdditionPages - 1) {
        Command4->setVisible(false);
        Command1->setVisible(true);
    }
}

void Form4::NextPage() {
    vars.PageNumber += 1;
    ShowAdditionTablePage();
    // The reset follows the display, which still reads the page number. Without it, another
    // increment would give 5, and AdditionTable throws for that.
    if (vars.PageNumber == worksheets::kAdditionPages - 1) vars.PageNumber = 0;
}

void Form4::GradeSheet() {
    Counter->Stop();
    // The mode selected now decides, whatever sheet was started.
    const worksheets::AnswerRule rule =
        Option3->isChecked() ? worksheets::AnswerRule::Stored : worksheets::AnswerRule::Sum;
    // GradeRows settles CorrectAnswers as it scores, so the red labels are filled only afterwards.
    vars.Score = worksheets::GradeRows(vars, rule, Entries());
    ShowCorrectAnswers(vars);
    Label9->setText(NumberText(vars.Score) + u"  てん "_s);
}
