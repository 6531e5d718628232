#pragma once
// The web service's account replies, read by field name (the names are the
// wire keys).

#include "online/backend/records/UserDescription.h"
#include "online/web/IResponseValidation.h"

#include <string>

namespace online {

struct UserRegisterResponse : IResponseValidation {
    std::string access_token;
    bool IsValid() const override { return !access_token.empty(); }
};

struct UserAuthenticatedResponse : IResponseValidation {
    std::string access_token;
    std::string name;
    bool IsValid() const override { return !access_token.empty() && !name.empty(); }
};

struct UserGetResponse : UserDescription, IResponseValidation {
    bool IsValid() const override { return !id.empty() && !name.empty(); }
};

}  // namespace online
