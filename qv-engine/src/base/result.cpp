/*
 * Throws the two programming faults that a Result's accessors jump to when misused.
 */
#include "base/result.h"

namespace qv::result_detail {

void value_of_failed() { throw ProgrammingFault("the value of a failed result was asked for"); }

void error_of_success() { throw ProgrammingFault("the error of a successful result was asked for"); }

}  // namespace qv::result_detail
