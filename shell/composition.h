#pragma once

class Registry;

// Fills the registry's table of the eight drill windows; the program and the tests share it.
void RegisterDrills(Registry& registry);
