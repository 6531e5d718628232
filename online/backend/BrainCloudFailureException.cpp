/*
 * Builds the failure's whole text once, at construction, so that what() can hand out a pointer
 * without throwing.
 */
#include "online/backend/BrainCloudFailureException.h"

#include <utility>

namespace online {

BrainCloudFailureException::BrainCloudFailureException(std::int32_t code, std::int32_t status, std::string error)
    : Code(code), Error(std::move(error)), Status(status) {
    _text = "Code: " + std::to_string(Code) + "\nStatus: " + std::to_string(Status) + "\nError: " + Error;
}

}  // namespace online
