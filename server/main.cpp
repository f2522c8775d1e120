/*
 * Hands the command line to runServerProgram, whose result becomes the process's exit status.
 */
#include "server/CommandLine.h"

int main(int argc, char *argv[])
{
    return orvo::server::runServerProgram(argc, argv);
}
