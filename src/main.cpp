/*
 * Hands control to ApplicationMain::main and returns its result as exit status.
 */
#include "ApplicationMain.h"

int main() { return ApplicationMain::main(); }
