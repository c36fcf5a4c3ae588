// Built only by the layering test: an engine that reaches sideways into widgets/ must not compile.
#include "widgets/Panel.h"
