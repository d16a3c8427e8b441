/*
 * Registers the integer records and builds a pair's text and hash.
 */
#include "foundation/records/int_records.h"

namespace Orvik {

ENGINE_REGISTER(IntInt, IntIntPos, IntIntInt, Int4, Int5, IntIntBoolInt, IntIntFloat);

std::string IntInt::GetString() const { return fmt::format("{}_{}", value, value2); }

// The separator keeps (1, 23) and (12, 3) from hashing the same text.
std::size_t IntInt::GetHashCode() const { return std::hash<std::string>()(fmt::format("{}|{}", value, value2)); }

}  // namespace Orvik
