/*
 * Runs a subtraction worksheet: it builds the controls, lays out problems for the chosen mode and
 * level, and grades the typed answers. Starting a sheet resets the score and page number in vars,
 * then either lays a single sheet (levels 2 and 3) or begins a series of pages that NextPage
 * advances. Problems go into vars first and are then shown from there, and grading reads the same
 * vars, so the numbers on screen and in vars must stay in step.
 */
#include "subtraction_sheet.h"

#include "registry.h"
#include "sheet_controls.h"

using namespace Qt::Literals::StringLiterals;
using kit::Look;

Form5::Form5(Registry& registry)
    : DrillWindow(registry, 5, u"Tokel １ねんせい の ひきざん"_s, 9165, 7995, u"いちねんせい の ひきざん"_s),
      vars(registry.variables<Form5Variables>()) {
    BuildRows(this, {2280, u"－"_s, 12});
    const OptionLooks looks = SheetOptionLooks();
    Label3 =
        kit::label(this, u"Label3"_s, {120, 1080, 3720, 720}, Look::opaque(0xFFFFFF).border1().mincho(9.75));
    Command1 = kit::button(this, u"Command1"_s, u"スタート"_s, {7560, 600, 855, 375}, buttonLook());
    Command4 = kit::button(this, u"Command4"_s, u"つぎの　　ページ"_s, {7560, 1080, 855, 375},
                           Look::opaque(0xFFC0FF).system());
    Frame1 = kit::frame(this, u"Frame1"_s, u"えらんでね"_s, {7560, 2760, 1455, 1455}, looks.frame);
    Option1 = wrappedOption(Frame1, u"Option1"_s, u"ひきざん"_s, {120, 360, 1215, 285}, looks.white);
    Option2 = wrappedOption(Frame1, u"Option2"_s, u"10のかず"_s, {120, 840, 1215, 315}, looks.windowColour);
    Frame2 = kit::frame(this, u"Frame2"_s, u"レベル"_s, {7560, 4440, 1215, 1335}, looks.frame);
    Option5 = wrappedOption(Frame2, u"Option5"_s, u"ﾚﾍﾞﾙ１"_s, {120, 240, 975, 285}, looks.white);
    Option6 = wrappedOption(Frame2, u"Option6"_s, u"ﾚﾍﾞﾙ２"_s, {120, 600, 975, 285}, looks.white);
    Option7 = wrappedOption(Frame2, u"Option7"_s, u"ﾚﾍﾞﾙ３"_s, {120, 960, 975, 255}, looks.white);
    Command3 = kit::button(this, u"Command3"_s, u"さいてん"_s, {3360, 7080, 855, 375}, buttonLook());
    Label9 =
        kit::label(this, u"Label9"_s, {4320, 7080, 1095, 495}, Look::opaque(0xFFC0FF).border1().mincho(12));
    Counter = new ElapsedCounter(this, vars.Clock, 5);
    Shape5 =
        DecorationSquares(this, {{{1560, 7680}, {1800, 7440}, {2040, 7680}, {2280, 7440}, {2520, 7680}}});
    // setChecked does not emit clicked, so these defaults never run ChooseSecondMode.
    Option1->setChecked(true);
    Option5->setChecked(true);
    kit::raiseInputs(this);

    connect(Command1, &QPushButton::clicked, this, &Form5::StartSheet);
    connect(Option2, &QRadioButton::clicked, this, &Form5::ChooseSecondMode);
    connect(Command4, &QPushButton::clicked, this, &Form5::NextPage);
    connect(Command3, &QPushButton::clicked, this, &Form5::GradeSheet);
    // Must follow the creation of Label3 and Counter, since LoadDrill uses both.
    LoadDrill();
}

void Form5::LoadDrill() {
    Counter->Stop();
    Label3->setText(
        u"はじめに えらんでねを えらんでください。                  レベル　を えらんで　     つぎに かいし をおしてね"_s);
    registry().random().seedFromClock();
}

void Form5::StartSheet() {
    // ChooseSecondMode may have hidden and disabled these two levels, so they are restored before
    // the branches; the Option2 branch hides them again.
    Option6->setVisible(true);
    Option6->setEnabled(true);
    Option7->setVisible(true);
    Option7->setEnabled(true);
    vars.Score = 0;
    // vars outlives the window, so a page number left from an earlier series has to be cleared
    // here.
    vars.PageNumber = 0;
    ClearRows();
    worksheets::ClearNumbers(vars);
    Label9->clear();

    // The rows stay where they stand: only the page procedures move them to the standard layout.
    RandomGenerator& random = registry().random();
    if (Option1->isChecked() && Option5->isChecked()) {
        Command4->setVisible(true);
        ShowSubtractionTablePage();
        Command1->setVisible(false);
    } else if (Option1->isChecked() && Option6->isChecked()) {
        // Levels 2 and 3 are single sheets with no next page. Command1 is not hidden here, so
        // pressing it again draws new problems from the generator.
        Command4->setVisible(false);
        Label3->setText(u"くりさがりの　ひきざんもあるよ！"_s);
        worksheets::LaySubtractionLevel2(vars, random);
        ShowNumbers(vars);
    } else if (Option1->isChecked() && Option7->isChecked()) {
        Command4->setVisible(false);
        Label3->setText(u"くりさがりの　ひきざんもあるよ！"_s);
        worksheets::LaySubtractionLevel3(vars, random);
        ShowNumbers(vars);
    } else if (Option2->isChecked()) {
        Command4->setVisible(true);
        Option5->setEnabled(true);
        // NextPage continues this mode only while Option5 is checked, so a level 2 or 3 choice
        // left from before must be replaced here.
        Option5->setChecked(true);
        Option6->setVisible(false);
        Option7->setVisible(false);
        Label3->setText(u"みどり色のカズから き色のカズを ひいてください。"_s);
        ShowTensSubtractionPage();
        Command1->setVisible(false);
    }
    // Restarted after the problems are laid out. NextPage does not touch Counter itself.
    Counter->Restart();
}

void Form5::ChooseSecondMode() {
    // The level stays selected even where its option is hidden.
    Option5->setVisible(true);
    Option5->setEnabled(true);
    Option6->setVisible(false);
    Option6->setEnabled(false);
    Option7->setVisible(false);
    Option7->setEnabled(false);
}

// The page depends on PageNumber alone and no random generator is passed, unlike the tens pages.
void Form5::ShowSubtractionTablePage() {
    BeginPage(Label9);
    Label3->setText(worksheets::SubtractionTablePrompt(vars.PageNumber));
    worksheets::LaySubtractionTablePage(vars, vars.PageNumber);
    ShowNumbers(vars);
    // PageNumber counts from 0, so with 3 pages, for example, the last is 2. There the next button
    // gives way to the start button, which StartSheet hid.
    if (vars.PageNumber == worksheets::kSubtractionPages - 1) {
        Command4->setVisible(false);
        Command1->setVisible(true);
    }
}

void Form5::ShowTensSubtractionPage() {
    BeginPage(Label9);
    const bool last = vars.PageNumber == worksheets::kSubtractionPages - 1;
    // Earlier pages keep the prompt that StartSheet set; only the last one replaces it.
    if (last) Label3->setText(worksheets::TensSubtractionPrompt());
    worksheets::LayTensSubtractionPage(vars, registry().random(), vars.PageNumber);
    ShowNumbers(vars);
    if (last) {
        Command4->setVisible(false);
        Command1->setVisible(true);
    }
}

// Moves the series on by one page. A mode changed midway takes effect here without restarting the
// count: after page 1 of one mode comes page 2 of the other.
void Form5::NextPage() {
    vars.Score = 0;
    ClearRows(false);
    worksheets::ClearNumbers(vars);
    Label9->clear();
    // The options are read now, not as they were at the start.
    const int lastPage = worksheets::kSubtractionPages - 1;
    if (Option1->isChecked() && Option5->isChecked()) {
        vars.PageNumber += 1;
        ShowSubtractionTablePage();
        // Reset only after the page is shown, because the page procedure reads PageNumber to
        // choose its problems and to swap the buttons.
        if (vars.PageNumber == lastPage) vars.PageNumber = 0;
    }
    if (Option2->isChecked() && Option5->isChecked()) {
        vars.PageNumber += 1;
        ShowTensSubtractionPage();
        if (vars.PageNumber == lastPage) vars.PageNumber = 0;
    }
}

// Stops the clock first, then scores the entries as differences against the numbers in vars, and
// only afterwards shows the correct answers and the total.
void Form5::GradeSheet() {
    Counter->Stop();
    vars.Score = worksheets::GradeRows(vars, worksheets::AnswerRule::Difference, Entries());
    ShowCorrectAnswers(vars);
    Label9->setText(NumberText(vars.Score) + u" てん "_s);
}
