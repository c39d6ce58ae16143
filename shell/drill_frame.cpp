/*
 * Builds what the drill windows have in common from tables keyed by form number. The DrillWindow
 * constructor asks PlacesFor, ButtonsFor and BearFor for the places, creates the controls as
 * children of the window and leaves pointers to them in public members for the drill's own class.
 * Some controls do not exist on every form, so their pointers can stay null. The quit button leads
 * back to the main menu and closes the window; the print button hands the window to
 * PrintWindowImage.
 */
#include "drill_frame.h"

#include "printing.h"
#include "registry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Places are in twips, each as left, top, width and height.
struct HeaderPlaces {
    Twips month, monthCaption, day, dayCaption, nameCaption, name, title;
    int monthCaptionIndex;
    std::array<int, 2> ruleIndex;  // -1 where the window has one rule only
    // Entry r is the height of the rule named by ruleIndex[r]; it is not read where that index is
    // -1.
    std::array<int, 2> ruleY;
    int ruleLeft, ruleRight;
    bool multiLineDate, multiLineName;
};

HeaderPlaces PlacesFor(int form) {
    switch (form) {
        case 3:
            // The title's place is left empty because the constructor makes no title label for
            // Form3.
            return {{840, 120, 495, 375}, {1440, 240, 615, 255}, {2160, 120, 615, 375}, {2880, 240, 615, 255},
                    {4080, 240, 855, 255}, {5040, 120, 2055, 375}, {}, 0, {1, 2}, {0, 600}, 120, 7320,
                    false, false};
        case 6:
        case 9:
            // Both forms have a single rule, Line1[2] at height 600; they differ in the title's
            // left edge and in the multi-line boxes, which only Form6 has.
            return {{3360, 120, 495, 375}, {3840, 120, 495, 255}, {4320, 120, 495, 375}, {4800, 120, 495, 255},
                    {5400, 120, 735, 375}, {6120, 120, 1695, 375},
                    {form == 6 ? 240 : 120, 120, 3135, 255}, 2, {2, -1}, {600, 0}, 120, 7320,
                    form == 6, form == 6};
        case 8:
            return {{840, 600, 495, 375}, {1440, 600, 615, 255}, {2280, 600, 615, 375}, {3000, 600, 615, 255},
                    {4080, 600, 855, 375}, {5040, 600, 2055, 375}, {360, 120, 4935, 255}, 0, {1, 0},
                    {480, 1080}, 120, 7320, true, false};
        default:  // Form2, Form4, Form5, Form7
            // The indexes do not follow the order on screen: Line1[1] is the upper rule at 360 and
            // Line1[0] the lower one at 960.
            return {{720, 480, 495, 375}, {1320, 480, 615, 255}, {2160, 480, 615, 375}, {2880, 480, 615, 255},
                    {3960, 480, 855, 375}, {4920, 480, 2055, 375}, {240, 0, 3615, 255}, 0, {1, 0},
                    {360, 960}, 0, 7200, form == 7, false};
    }
}

struct ButtonPlaces {
    // The names become the buttons' object names; they differ between forms, while the members
    // QuitButton and PrintButton serve for all.
    const char* quitName;
    bool quitIsOwari;
    Twips quit;
    const char* printName;
    Twips print;
    double printPoints;
};

ButtonPlaces ButtonsFor(int form) {
    switch (form) {
        case 2: return {"Command3", false, {7320, 7200, 855, 375}, "Command6", {7200, 7680, 975, 375}, 9};
        case 3: return {"Command3", false, {7560, 2040, 855, 375}, "Command5", {0, 7200, 855, 375}, 8.25};
        case 5: return {"Command2", false, {7560, 1560, 855, 375}, "Command5", {7560, 6000, 855, 375}, 9};
        case 6: return {"Command2", true, {7200, 1680, 855, 375}, "Command5", {7200, 5760, 855, 375}, 9};
        case 8: return {"Command2", false, {7680, 1680, 855, 375}, "Command5", {7680, 5880, 855, 375}, 9};
        case 9: return {"Command2", true, {7200, 1680, 855, 375}, "Command5", {7200, 5760, 855, 375}, 9};
        default:  // Form4, Form7
            return {"Command2", false, {7560, 1560, 855, 375}, "Command5", {7560, 5760, 855, 375}, 9};
    }
}

// The bear's place on the sheet drills.
std::optional<Twips> BearFor(int form) {
    switch (form) {
        case 4: return Twips{4920, 840, 1200, 1200};
        case 5: return Twips{5160, 960, 1200, 1200};
        case 6: return Twips{4080, 720, 1200, 1200};
        case 7: return Twips{5760, 5520, 1200, 1200};
        case 8: return Twips{5880, 5400, 1200, 1200};
        case 9: return Twips{4080, 720, 1200, 1200};
        // Forms 2 and 3 have no bear, so their Image2 stays null.
        default: return std::nullopt;
    }
}

}  // namespace

DrillWindow::DrillWindow(Registry& registry, int formNumber, const QString& caption, int clientWidthTwips,
                         int clientHeightTwips, const QString& title)
    : QWidget(nullptr), registry_(registry), formNumber_(formNumber) {
    using kit::Look;
    setObjectName(u"Form"_s + QString::number(formNumber));
    // The window has no parent and deletes itself once closed, so it must be created with new, as
    // the drill factories do, and pointers to it or its controls must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    kit::setClientArea(this, clientWidthTwips, clientHeightTwips);
    kit::setBackground(this, kit::rgb(0xC0FFFF));
    setFont(kit::font(kit::Family::System, 9, false));

    const HeaderPlaces h = PlacesFor(formNumber);
    const bool elevator = formNumber == 6 || formNumber == 9;
    const Look boxLook = Look::transparent().mincho(9.75);
    // centred() changes the look it is called on, so the month and day boxes get a copy and the
    // name box keeps the uncentred boxLook.
    Look centredBox = boxLook;
    centredBox.centred();
    const Look captionLook = Look::opaque(0xFFFFFF).mincho(9.75).centred();
    Text11[0] = kit::textBox(this, u"Text11_0"_s, h.month, centredBox, h.multiLineDate);
    // Form9 has its captions in kanji, the other forms in hiragana.
    Label7[h.monthCaptionIndex] = kit::label(this, kit::indexed("Label7", h.monthCaptionIndex), h.monthCaption,
                                             captionLook, formNumber == 9 ? u"月"_s : u"がつ"_s);
    Text11[1] = kit::textBox(this, u"Text11_1"_s, h.day, centredBox, h.multiLineDate);
    Label7[1] = kit::label(this, u"Label7_1"_s, h.dayCaption, captionLook, formNumber == 9 ? u"日"_s : u"にち"_s);
    Label8 = kit::label(this, u"Label8"_s, h.nameCaption, captionLook, formNumber == 9 ? u"名前"_s : u"なまえ"_s);
    Text11[2] = kit::textBox(this, u"Text11_2"_s, h.name, boxLook, h.multiLineName);
    // On Form3 the title argument is ignored and TitleLabel stays null.
    if (formNumber != 3)
        TitleLabel = kit::label(this, elevator ? u"Label6_5"_s : u"Label6"_s, h.title,
                                Look::opaque(0xFFFFFF).mincho(12), title);
    for (std::size_t r = 0; r < h.ruleIndex.size(); ++r) {
        if (h.ruleIndex[r] < 0) continue;
        // Both ends have the same height, so the rule is horizontal; it is drawn 2 pixels thick.
        Line1[h.ruleIndex[r]] = kit::line(this, kit::indexed("Line1", h.ruleIndex[r]), h.ruleLeft, h.ruleY[r],
                                          h.ruleRight, h.ruleY[r], kit::rgb(0xFF0000), 2);
    }

    const ButtonPlaces b = ButtonsFor(formNumber);
    QuitButton = kit::button(this, QString::fromLatin1(b.quitName), b.quitIsOwari ? u"おわり"_s : u"やめる"_s,
                             b.quit, buttonLook());
    Look printLook = buttonLook();
    // Replaces the 9 points of the button look, which matters on Form3 alone, where the caption is
    // 8.25 points.
    printLook.points = b.printPoints;
    PrintButton = kit::button(this, QString::fromLatin1(b.printName), u"いんさつ"_s, b.print, printLook);
    if (const auto bear = BearFor(formNumber))
        Image2 = kit::picture(this, u"Image2"_s, u":/assets/bear.png"_s, *bear);
    connect(QuitButton, &QPushButton::clicked, this, &DrillWindow::QuitDrill);
    connect(PrintButton, &QPushButton::clicked, this, &DrillWindow::PrintDrill);
}

kit::Family DrillWindow::buttonFamily() const {
    // The constructor already relies on this through buttonLook(), so formNumber_ must be set
    // before any button is made, as the initialiser list does.
    return formNumber_ <= 3 ? kit::Family::Gothic : kit::Family::Mincho;
}

void DrillWindow::QuitDrill() {
    // The menu is asked for first because, with Qt's default setting, closing the last visible
    // window ends the program. The deletion that close() brings about waits for the event loop, so
    // this slot can still return normally.
    registry_.showMainMenu();
    close();
}

void DrillWindow::PrintDrill() { PrintWindowImage(this); }
