#include "save/SaveRecordArena.h"

void SaveRecordArena::Drop() {
    if (--holders_ == 0) delete this;
}
