#pragma once

#include <QString>

// Title, version and organisation of the program, fixed at build time.
QString ApplicationTitle();

// Sets the application's name, version and organisation, the widget style and the font mapping;
// the program and every test call it once after creating the QApplication.
void InstallApplicationInfo();
