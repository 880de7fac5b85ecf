// Everything a rule file is written with.
#pragma once

#include "engine/notation/facts.h"
#include "engine/notation/functors.h"
#include "engine/notation/steps.h"
#include "engine/notation/terms.h"
