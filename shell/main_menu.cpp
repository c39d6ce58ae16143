/*
 * Builds the menu window from a table of eight rows and passes its clicks on. A row's start button
 * sends its number to the registry, which opens the drill; the other two buttons print the window
 * and quit, and a click on the background picture plays the credits. The constructor also fixes
 * the stacking that the credits rely on: background, drawing layer, then pictures, texts and
 * buttons.
 */
#include "main_menu.h"

#include <optional>

#include "credits.h"
#include "input_gate.h"
#include "printing.h"
#include "registry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the menu, with its measures in twips. The start button, title and description share
// the same top.
struct MenuRow {
    int top;
    QString title;
    int titleWidth, titleHeight;
    QString description;
    int descriptionWidth, descriptionHeight;
    std::optional<unsigned> descriptionColour;  // none: the default label text colour
};

// The position in this table is also the drill number sent to the registry, so reordering rows
// changes what their buttons open. The table is built on the first call and lives until the
// program ends, so references to its rows stay valid.
const std::array<MenuRow, 8>& MenuRows() {
    static const std::array<MenuRow, 8> rows = {{
        {1560, u"かず あそび"_s, 1095, 255,
         u"レベル１、  いろ、 かたちの ちがう ずけいの かずあて ゲーム        レベル２、  いろの ちがう  はこの かずを かぞえて  当てるゲーム"_s,
         5175, 375, 0xFF00FF},
        {2040, u"ずすう"_s, 1095, 255,
         u" いろの ちがう 上の丸と、下の丸の たしざんをして  かずを あてる。   いろの ちがう 上の丸と、下の丸の ひきざんをして  かずを あてる。"_s,
         5175, 375, 0x0000C0},
        {2520, u"１年の たしざん"_s, 1335, 255,
         u"くりあがり なしの たしざん、くりあがり ありの たしざん、１０になるかず 。  だんかいに あわせて、 レベルを あげてね！"_s,
         5655, 375, 0x000000},
        {3000, u"１年の ひきざん"_s, 1575, 255,
         u"くりあがり なしの ひきざん、くりあがり ありの ひきざん、１０からの ひきざん 。  だんかいに あわせて、 レベルを あげてね！"_s,
         5895, 375, 0xC00000},
        {3480, u"エレベーター"_s, 1335, 255,
         u"エレベーター式、 ６だんの たしざん、ひきざん。  ただし  レベル２、 以上は       ２年生レベルだよ！"_s,
         5895, 375, 0x0000C0},
        {3960, u"百ますけいさん"_s, 1335, 255,
         u"百ます たしざん、ひきざん、けいさん のうりょく アップに  さいてき です。     レベルに あわせて くりかえし  チャレンジすると ちからがつくよ！"_s,
         5895, 375, 0xFF00FF},
        {4560, u"百ますおうよう"_s, 1335, 255,
         u"百ますでのおうようもんだい。  文の りかい力、自分で 考える力が つきます。 すきなところを クリックして、 毎日 １こ で いいから といてみよう。"_s,
         5895, 375, std::nullopt},
        {5040, u"ばいのかず     はんぶんのかず"_s, 1455, 495,
         u"エレベーター式に かずを ばいに していくかず。  ぎゃくに かずを はんぶんに  していくかず を もとめます。"_s,
         5895, 375, 0x0000C0},
    }};
    return rows;
}

}  // namespace

Form1::Form1(Registry& registry) : QWidget(nullptr), registry_(registry) {
    using kit::Look;
    setObjectName(u"Form1"_s);
    // Closing the window deletes it, so it must be created with new, and pointers to it or its
    // controls are dead after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Tokel   ミルカド"_s);
    kit::setClientArea(this, 8565, 7065);
    // Larger than the window on all sides, so no edge shows: it spans -840 to 8760 across a width
    // of 8565 and -120 to 7080 down a height of 7065.
    Image1 = kit::picture(this, u"Image1"_s, u":/assets/menu_background.png"_s, {-840, -120, 9600, 7200});
    Image2 = kit::picture(this, u"Image2"_s, u":/assets/icon_star.png"_s, {-465, 905, 480, 480});
    Image3 = kit::picture(this, u"Image3"_s, u":/assets/icon_flower.png"_s, {2790, 7244, 480, 480});
    Image4 = kit::picture(this, u"Image4"_s, u":/assets/icon_apple.png"_s, {-558, 3360, 480, 480});
    Image5 = kit::picture(this, u"Image5"_s, u":/assets/icon_heart.png"_s, {8370, 3480, 480, 480});
    Label1 = kit::label(
        this, u"Label1"_s, {120, 240, 4920, 1140}, Look::transparent(),
        u"ようこそ トケル 算数塾へ        あなたは  算数が 得意ですか？    苦手な人も 大丈夫！  さいしょは みんな できなかったんだよ！   この ソフトで 毎日 あそんで ください。    ゲームをたのしむ        みたいに ね！   できなかったら さいてんを  おせば 答えが       すぐに  みれるから！  ただ  なぜ まちがったか  自分で 考えて  再チャレンジしてみょうね！"_s);
    // Kept as a value, because gothic() returns a reference and the temporary look it is called on
    // is gone after this statement.
    const Look launch = Look::opaque(0xFF80FF).gothic(8.25);
    for (int i = 0; i < 8; ++i) {
        const MenuRow& row = MenuRows()[static_cast<std::size_t>(i)];
        const auto index = static_cast<std::size_t>(i);
        // The same i picks the table row, the array slot, the object name and the drill, so the
        // four must stay in step.
        Command1[index] =
            kit::button(this, kit::indexed("Command1", i), u"スタート"_s, {120, row.top, 855, 255}, launch);
        Label2[index] =
            kit::label(this, kit::indexed("Label2", i), {1080, row.top, row.titleWidth, row.titleHeight},
                       Look::transparent().gothic(9), row.title);
        Look description = Look::transparent();
        // An explicit 0x000000, as in the third row, sets black; the seventh row has no colour and
        // keeps the system's text colour.
        if (row.descriptionColour) description.text(*row.descriptionColour);
        Label4[index] =
            kit::label(this, kit::indexed("Label4", i),
                       {i == 7 ? 2400 : 2520, row.top, row.descriptionWidth, row.descriptionHeight},
                       description, row.description);
        // i is captured by value, so each button keeps its own number after the loop has moved on.
        connect(Command1[index], &QPushButton::clicked, this, [this, i] { LaunchDrill(i); });
    }
    Command2 = kit::button(this, u"Command2"_s, u"いんさつ"_s, {240, 6240, 855, 255},
                           Look::opaque(0xC0C0FF).gothic(8.25));
    Command3 = kit::button(this, u"Command3"_s, u"やめる"_s, {7320, 6120, 855, 375},
                           Look::opaque(0xC0C0FF).gothic(9));
    // The small pictures start partly outside the window and lie in front of the background.
    for (kit::Picture* small : {Image2, Image3, Image4, Image5}) small->raise();
    DrawingLayer = new CreditsLayer(this);
    // The order of these two calls matters: the layer goes to the bottom, then the background goes
    // beneath it. Swapped, the background picture would cover what the credits draw.
    DrawingLayer->lower();
    Image1->lower();
    // The texts lay out their lines with runs of blanks.
    Label1->setBreakAtBlanks(true);
    for (kit::Label* text : Label2) text->setBreakAtBlanks(true);
    for (kit::Label* text : Label4) text->setBreakAtBlanks(true);
    connect(Command2, &QPushButton::clicked, this, &Form1::PrintMenu);
    connect(Command3, &QPushButton::clicked, this, &Form1::QuitProgram);
    connect(Image1, &kit::Picture::clicked, this, &Form1::PlayCredits);
}

// Index 0 is the top row and 7 the last; it is passed on unchecked, so other callers must keep to
// that range.
void Form1::LaunchDrill(int index) {
    registry_.openDrill(index);
}

void Form1::PrintMenu() {
    PrintWindowImage(this);
}

void Form1::QuitProgram() {
    registry_.quit();
}

// Input is dropped after the animation and not before it, since the drop reaches up to the moment
// it is called and has to take in the whole time the credits played.
void Form1::PlayCredits() {
    PlayCreditsAnimation(*this, *DrawingLayer, *Image2, *Image3, *Image4, *Image5);
    // The clicks and keys of an impatient pupil waited while the credits played; handled afterwards, each
    // click on the picture would play them again and the program would not answer for as long. They are
    // dropped as they arrive, by the window system's stamps; all else that waited runs after this returns.
    registry_.input().dropInputMadeUntilNow();
}
