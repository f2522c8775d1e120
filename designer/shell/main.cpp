// Entry point of the designer; start-up lives in the designer library.
#include "shell/Startup.h"

int main(int argc, char *argv[])
{
    return vestra::qMain(argc, argv);
}
