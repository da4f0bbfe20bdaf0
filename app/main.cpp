// The pelzo executable: assembles the subsystems and hands over to the
// entry function.

#include "app/ProgramParts.h"
#include "core/Entry.h"

int main(int argc, char** argv) {
    return pelzo::RunPelzo(argc, argv, pelzo::MakeProgramParts());
}
