/*
 * Hands the command line to runApplication and returns its exit code.
 */
#include "app/ui/Startup.h"

int main(int argc, char *argv[])
{
    return runApplication(argc, argv);
}
