#include <QApplication>
#include <memory>

#include "app_info.h"
#include "composition.h"
#include "registry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InstallApplicationInfo();
    // The one setting: the password the log-on window accepts; unset means the empty text.
    Registry registry(std::make_unique<ClockRandom>(), qEnvironmentVariable("MIRUKADO_PASSWORD"));
    RegisterDrills(registry);
    registry.startUp();
    return app.exec();
}
