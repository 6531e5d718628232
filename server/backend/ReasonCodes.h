#pragma once
// The reason codes of the backend's failure replies (server/README.md lists
// them with their HTTP statuses). The client acts on some of them by number.

namespace server::reason {

inline constexpr int kBadRequest = 40001;          // malformed JSON, a missing or mistyped field
inline constexpr int kUnknownOperation = 40002;    // no such service operation or script
inline constexpr int kTooLarge = 40003;            // a body, text or list over its bound
inline constexpr int kNotFound = 40004;            // no such entity, group, message, file or mail
inline constexpr int kIdentityOtherProfile = 40207;  // attach: the identity belongs to another profile
inline constexpr int kIdentityAlreadyHere = 40211;   // attach: already attached to this profile
inline constexpr int kKindAlreadyHere = 40212;       // attach: this profile has another identity of that kind
inline constexpr int kNotTheCaller = 40301;        // a profile id sent for oneself is someone else's
inline constexpr int kNoProfileForIdentity = 40302;  // external sign-in: no profile owns the identity
inline constexpr int kSessionInvalid = 40303;      // no session, an unknown one or an expired one
inline constexpr int kRoleRequired = 40304;        // only the clan's owner or an admin may do this
inline constexpr int kBanned = 40306;              // the player is on the clan's ban list
inline constexpr int kCredentialsRefused = 40307;  // a token, password or anonymous id that does not match
inline constexpr int kConflictNotProven = 40308;   // a rebind or external search without a verified token
inline constexpr int kNotOwner = 40309;            // an entity or file of another player
inline constexpr int kStatisticRefused = 40310;    // an unknown statistic, INC# outside 0..100, "level" falling
inline constexpr int kScoreMismatch = 40311;       // a board score that is not the stored statistics
inline constexpr int kClanPointNotEarned = 40312;  // a clan point without a newly passed level
inline constexpr int kAnswerNotAllowed = 40313;    // a join answer not from that clan's owner or admin
inline constexpr int kMailNotYours = 40314;        // a server mail not addressed to the caller alone
inline constexpr int kAlreadyInClan = 40315;       // create or join while a member of a clan
inline constexpr int kNotMember = 40345;           // the caller is not a member of that clan
inline constexpr int kTooManyRequests = 40390;     // over the request-rate bound
inline constexpr int kInternal = 50000;

}  // namespace server::reason
