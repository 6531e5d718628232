#pragma once
// The request methods of the publisher's web library.

namespace Orvex::Web {

enum class HttpMethod : int { Get = 0, Post = 1, Put = 2 };

}  // namespace Orvex::Web
