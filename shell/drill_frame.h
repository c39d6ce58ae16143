#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <map>

#include "kit.h"

class Registry;

// What the eight drill windows share: the look, the worksheet header, the quit and print buttons and
// the bear. The drill's own class builds the rest in its constructor and runs its load step there.
class DrillWindow : public QWidget {
    Q_OBJECT
public:
    // formNumber is 2 to 9; the caption and title are the drill's own texts (Form3 has no title).
    DrillWindow(Registry& registry, int formNumber, const QString& caption, int clientWidthTwips,
                int clientHeightTwips, const QString& title);

    int formNumber() const { return formNumber_; }
    Registry& registry() const { return registry_; }

    // The worksheet header: month, day and name boxes, their captions, the title and the red rules.
    std::array<kit::TextBox*, 3> Text11{};
    std::map<int, kit::Label*> Label7;  // indexed as the design names them: (0) or (2) month, (1) day
    kit::Label* Label8 = nullptr;
    kit::Label* TitleLabel = nullptr;  // Label6, or Label6(5) on the elevator windows
    std::map<int, kit::Line*> Line1;
    kit::Button* QuitButton = nullptr;
    kit::Button* PrintButton = nullptr;
    kit::Picture* Image2 = nullptr;  // the bear, on the sheet drills

    // The family of this window's button captions.
    kit::Family buttonFamily() const;
    kit::Look buttonLook() const { return kit::Look::button(buttonFamily()); }

public slots:
    void QuitDrill();
    void PrintDrill();

private:
    Registry& registry_;
    int formNumber_;
};
