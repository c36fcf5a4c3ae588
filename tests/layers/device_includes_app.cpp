// Built only by the layering test: a device file that reaches up into app/ must not compile.
#include "app/Unit1.h"
