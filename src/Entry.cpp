/*
 * Runs the huge-page step first, then returns ApplicationMain::main()'s result as the exit code.
 */
#include "ApplicationMain.h"
#include "runtime/HeapPolicy.h"

int main() {
    runtime::HeapPolicy::restartOnHugePages();
    return ApplicationMain::main();
}
