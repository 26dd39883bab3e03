/*
 * Defines the shared converter table; its pointers start null, so callers test them first.
 */
#include "engine/core/resource_converters.h"

ZS_RESOURCE_CONVERTERS gResourceConverters;
