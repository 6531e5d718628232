/*
 * Turns the backend's JSON replies and real-time events into the game's records. A text is read by
 * ReadReply, which bounds the nesting, and helpers then walk the tree and throw
 * BcResponseParseException naming the member at fault. The player board first tries a reader that
 * builds no tree. Calls share no state, and the records own their data, since the tree ends with
 * the call. How much one bad element spoils differs: save entities are dropped one by one, a chat
 * history is emptied, while friends, mails, groups and private messages fail whole.
 */
#include "online/backend/BcResponseParser.h"

#include "core/logging/LogSystem.h"
#include "online/backend/BrainCloudHelpers.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageRequestJoin.h"
#include "online/backend/records/ChatMessageService.h"
#include "online/backend/records/ChatMessageText.h"
#include "online/backend/records/PrivateMessageDescription.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

namespace online {

namespace {

using PlainJson = nlohmann::json;
using Fail = BcResponseParseException;

// The tree builder with a bound on nesting, checked as the reply is read
// (one pass, no scan ahead).
class BoundedDomBuilder {
public:
    using number_integer_t = PlainJson::number_integer_t;
    using number_unsigned_t = PlainJson::number_unsigned_t;
    using number_float_t = PlainJson::number_float_t;
    using string_t = PlainJson::string_t;
    using binary_t = PlainJson::binary_t;

    // The false turns off the exceptions of the library's own builder: trouble comes back as a
    // false result, which ReadReply turns into a BcResponseParseException.
    BoundedDomBuilder(PlainJson& result, int maxDepth) : _dom(result, false), _maxDepth(maxDepth) {}

    bool null() { return _dom.null(); }
    bool boolean(bool value) { return _dom.boolean(value); }
    bool number_integer(number_integer_t value) { return _dom.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return _dom.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return _dom.number_float(value, text); }
    bool string(string_t& value) { return _dom.string(value); }
    bool binary(binary_t& value) { return _dom.binary(value); }
    // The depth is counted before the container is built, and a false return makes the parser stop
    // at once, so nothing beyond the allowed depth is ever allocated.
    bool start_object(std::size_t size) { return Deeper() && _dom.start_object(size); }
    bool key(string_t& value) { return _dom.key(value); }
    // Closing must undo what Deeper counted, or siblings would add up. In [[],[]] the depth goes
    // 1, 2, 1, 2, 1, 0, so two neighbours count no deeper than one.
    bool end_object() {
        --_depth;
        return _dom.end_object();
    }
    bool start_array(std::size_t size) { return Deeper() && _dom.start_array(size); }
    bool end_array() {
        --_depth;
        return _dom.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        _malformed = true;
        return false;
    }

    // Tells a stop for depth from malformed text; sax_parse returns false for both.
    bool TooDeep() const { return _tooDeep; }

private:
    // Counts the container being opened. With a limit of 2 an array inside an array passes (1,
    // then 2); a third level makes the count 3, sets the flag and stops the parse.
    bool Deeper() {
        if (++_depth <= _maxDepth) return true;
        _tooDeep = true;
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<PlainJson> _dom;
    int _maxDepth;
    int _depth = 0;
    bool _tooDeep = false;
    bool _malformed = false;
};

// The reference points into the caller's tree and is good as long as that tree lives. A missing
// member throws with its path, such as "the reply has no data.playerName". A member that holds
// null is present and is returned, so callers that allow null test for it themselves.
const PlainJson& Member(const PlainJson& object, const char* name, const char* where) {
    auto it = object.find(name);
    if (it == object.end()) throw Fail(std::string("the reply has no ") + where + "." + name);
    return *it;
}

// Null counts as no object here; a member that may be null has to be read with Member, as
// ParseScriptResult does.
const PlainJson& ObjectMember(const PlainJson& object, const char* name, const char* where) {
    const PlainJson& value = Member(object, name, where);
    if (!value.is_object()) throw Fail(std::string("the reply's ") + where + "." + name + " is no object");
    return value;
}

// A value's text form: a text as it is, a number or flag as written.
std::string TextOf(const PlainJson& value, const char* name) {
    // A text comes back without its quotes, while dump writes numbers and flags as JSON does: 12
    // gives 12 and true gives true. Null, arrays and objects throw.
    if (value.is_string()) return value.get_ref<const std::string&>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    throw Fail(std::string("the reply's ") + name + " has no text form");
}

std::string Text(const PlainJson& object, const char* name, const char* where) {
    return TextOf(Member(object, name, where), name);
}

// Takes a whole number or a text holding one, and refuses what does not fit 32 bits instead of
// cutting it. 7 and "7" both give 7. 2147483648 throws, and so do "7 " and 7.0, because the
// conversion must use up the whole text.
std::int32_t Int32(const PlainJson& object, const char* name, const char* where) {
    const PlainJson& member = Member(object, name, where);
    // Whole numbers need no text round trip; the range rule is the same.
    if (member.is_number_integer()) {
        // The library stores a non-negative number read from text as unsigned and a negative one
        // as signed, so each needs its own comparison. Asking for an int64 first would turn a huge
        // unsigned value into a negative one.
        if (member.is_number_unsigned()) {
            const auto value = member.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::int32_t>(value);
            }
        } else {
            const auto value = member.get<std::int64_t>();
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(value);
            }
        }
        throw Fail(std::string("the reply's ") + where + "." + name + " is no 32-bit integer: " + member.dump());
    }
    const std::string text = TextOf(member, name);
    std::int32_t value = 0;
    // from_chars takes no leading space or plus sign and follows no locale. The error covers texts
    // without digits and numbers out of range; the comparison of end catches characters left over.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw Fail(std::string("the reply's ") + where + "." + name + " is no 32-bit integer: " + text);
    }
    return value;
}

// Reads through a double so that the range can be tested before narrowing. Numbers and texts
// holding numbers are accepted; 1e39 fits a double but no float, and throws.
float Float(const PlainJson& object, const char* name, const char* where) {
    const PlainJson& member = Member(object, name, where);
    double value = 0;
    if (member.is_number()) {
        value = member.get<double>();
    } else {
        const std::string text = TextOf(member, name);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
            throw Fail(std::string("the reply's ") + where + "." + name + " is no number: " + text);
        }
    }
    // The finite test matters for texts, as from_chars reads "inf" and "nan" as values. A
    // comparison with NaN is false, so the range test alone would let NaN pass.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        throw Fail(std::string("the reply's ") + where + "." + name + " is outside the range of a float");
    }
    return static_cast<float>(value);
}

// Null is read as the time "0", while a missing member throws. Other values go to GetTime in their
// text form, so a time written as a number and the same digits written as a text are read alike.
core::DateTime Time(const PlainJson& object, const char* name, const char* where) {
    const PlainJson& value = Member(object, name, where);
    if (value.is_null()) return BrainCloudHelpers::GetTime("0");
    return BrainCloudHelpers::GetTime(TextOf(value, name));
}

// Gives nullopt instead of throwing, so the caller chooses: Flag and ParseScriptResult throw,
// ReadSdkSettings skips the entry. Texts match in any mix of ASCII capitals, such as "True".
// Numbers are no flags here, not even 0 and 1.
std::optional<bool> ReadFlag(const PlainJson& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_string()) return std::nullopt;
    std::string text = value.get<std::string>();
    for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// Compared exactly, capitals included. An unlisted name gives nullopt and ReadIdentities passes
// over it, so a further sign-in kind in the reply does no harm.
std::optional<AuthenticationType> IdentityKind(std::string_view name) {
    if (name == "Facebook") return AuthenticationType::Facebook;
    if (name == "Google") return AuthenticationType::GooglePlay;
    if (name == "GameCenter") return AuthenticationType::GameCenter;
    if (name == "Apple") return AuthenticationType::Apple;
    return std::nullopt;
}

// A missing or misshapen identities member is logged and the sign-in goes on with an empty list,
// because the catch sits here and not in ParseAuthentication. The kinds come from the member keys;
// the values under them are not looked at.
void ReadIdentities(const PlainJson& data, std::vector<AuthenticationType>& identities) {
    try {
        auto it = data.find("identities");
        if (it == data.end()) throw Fail("the reply has no data.identities");
        if (!it->is_object()) throw Fail("the reply's data.identities is no object");
        for (auto member = it->begin(); member != it->end(); ++member) {
            if (auto kind = IdentityKind(member.key())) identities.push_back(*kind);
        }
    } catch (const std::exception& error) {
        core::LogSystem::Error(std::string("[BcResponseParser] ") + error.what());
    }
}

// Has two levels of strictness. An entry that is no object, or lacks name or enabled, fails the
// whole reply. One whose name is no text or no known SDK, or whose flag can't be read, is passed
// over, so a server that lists an SDK unknown to this code does not block the sign-in.
app::SDKAvailabilityDescription ReadSdkSettings(const PlainJson& data) {
    const PlainJson& settings = Member(data, "sdkSettings", "data");
    if (!settings.is_array()) throw Fail("the reply's data.sdkSettings is no array");
    app::SDKAvailabilityDescription description;
    for (const PlainJson& entry : settings) {
        if (!entry.is_object()) throw Fail("an entry of the reply's data.sdkSettings is no object");
        const PlainJson& name = Member(entry, "name", "data.sdkSettings[]");
        const PlainJson& enabled = Member(entry, "enabled", "data.sdkSettings[]");
        if (!name.is_string()) continue;
        const auto sdk = core::EnumFromName<app::SDKAvailabilityManager::SDKName>(name.get<std::string>(), true);
        const auto flag = ReadFlag(enabled);
        if (!sdk || !flag) continue;
        description.SdkAvailabilities.push_back({*sdk, *flag});
    }
    return description;
}

}  // namespace

// The place where a text becomes a tree. The depth is asked about before the syntax, since a stop
// for depth also makes sax_parse return false and would otherwise be reported as no JSON. Text
// left over after the first value is refused too, so two values in one reply fail.
PlainJson BcResponseParser::ReadReply(std::string_view reply) {
    PlainJson json;
    BoundedDomBuilder builder(json, kMaxDepth);
    const bool read = PlainJson::sax_parse(reply.begin(), reply.end(), &builder);
    if (builder.TooDeep()) throw Fail("the reply is nested too deeply");
    if (!read) throw Fail("the reply is no JSON");
    return json;
}

// Checks the envelope of a script's reply and leaves the meaning of the response to the caller.
// data.response must be present but may be null, and result.response is then left unset. A success
// of false is an ordinary result here, not an exception.
BcScriptResult BcResponseParser::ParseScriptResult(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the script reply is no object");
    const PlainJson& data = ObjectMember(json, "data", "reply");
    const PlainJson& response = Member(data, "response", "data");
    if (!response.is_object() && !response.is_null()) throw Fail("the script reply's data.response is no object");
    const auto success = ReadFlag(Member(data, "success", "data"));
    if (!success) throw Fail("the script reply's data.success is no boolean");
    BcScriptResult result;
    // A copy with shared ownership, because json ends with this call while the caller goes on
    // using the response.
    if (response.is_object()) result.response = std::make_shared<const PlainJson>(response);
    result.success = *success;
    result.raw = std::string(reply);
    return result;
}

// Gathers the player's record from data itself, its statistics and its locationInfo. Nearly any
// bad member throws, so the caller gets a filled description or an exception; the tolerant spots
// are the identities and single SDK entries. timeZoneOffset is a member of data, although it is
// stored with the location.
AuthenticationDescription BcResponseParser::ParseAuthentication(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the sign-in reply is no object");
    const PlainJson& data = ObjectMember(json, "data", "reply");
    const PlainJson& statistics = ObjectMember(data, "statistics", "data");
    const PlainJson& location = ObjectMember(data, "locationInfo", "data");

    AuthenticationDescription description;
    UserDescription& user = description.userDescription;
    user.id = Text(data, "profileId", "data");
    user.name = Text(data, "playerName", "data");
    user.last_level = Int32(statistics, "level", "data.statistics");
    user.medal_count = Int32(statistics, "medalCount", "data.statistics");
    user.help_count = Int32(statistics, "helpCount", "data.statistics");
    // pictureUrl must exist, but null means no picture and gives the empty text; TextOf alone
    // would throw on null.
    const PlainJson& picture = Member(data, "pictureUrl", "data");
    user.avatar_url = picture.is_null() ? std::string() : TextOf(picture, "pictureUrl");
    user.last_active_at = Time(statistics, "lastActive", "data.statistics");

    LocationDescription& where = description.locationInfo;
    where.country = Text(location, "country", "data.locationInfo");
    where.region = Text(location, "region", "data.locationInfo");
    where.city = Text(location, "city", "data.locationInfo");
    where.time_zone = Float(data, "timeZoneOffset", "data");
    where.revenue = Float(location, "revenue", "data.locationInfo");
    where.tier = Int32(location, "tier", "data.locationInfo");

    ReadIdentities(data, description.Identities);
    description.sdkAvailabilitiesDescription = ReadSdkSettings(data);
    description.created = Time(data, "createdAt", "data");
    description.lastLogin = Time(data, "lastLogin", "data");
    description.previousLogin = Time(data, "previousLogin", "data");
    return description;
}

// Throws for a single entity, and ReadSaveEntities decides what that means for the list. The id,
// the type and forceUse are required; the save itself and the two times may be missing.
SaveDataDescription BcResponseParser::ParseSaveDataInternal(const PlainJson& entity) {
    if (!entity.is_object()) throw Fail("a save entity is no object");
    SaveDataDescription save;
    save.id = Text(entity, "entityId", "entity");
    save.type = Text(entity, "entityType", "entity");
    const PlainJson& data = ObjectMember(entity, "data", "entity");
    const auto force = ReadFlag(Member(data, "forceUse", "entity.data"));
    if (!force) throw Fail("a save entity's data.forceUse is no boolean");
    save.force_use = *force;
    auto saveData = data.find("saveData");
    // Kept as JSON text and not looked into. {"b":2,"a":1} is stored as {"a":1,"b":2}, because the
    // library sorts keys and dump adds no spaces, so the text need not match the reply's character
    // for character. A text value keeps its quotes and escapes.
    save.save_data = saveData == data.end() ? std::string() : saveData->dump();
    // Missing and null both leave the time as the record was made. Time would not do here: it
    // throws on a missing member and reads null as "0".
    if (auto created = entity.find("createdAt"); created != entity.end() && !created->is_null()) {
        save.created_at = BrainCloudHelpers::GetTime(TextOf(*created, "createdAt"));
    }
    if (auto updated = entity.find("updatedAt"); updated != entity.end() && !updated->is_null()) {
        save.updated_at = BrainCloudHelpers::GetTime(TextOf(*updated, "updatedAt"));
    }
    return save;
}

namespace {

// An entity that breaks the rules is left out alone: the others are still
// the player's saves (dropping them all would have the next push make one more).
std::vector<SaveDataDescription> ReadSaveEntities(const PlainJson& entities) {
    std::vector<SaveDataDescription> saves;
    saves.reserve(entities.size());
    for (const PlainJson& entity : entities) {
        try {
            saves.push_back(BcResponseParser::ParseSaveDataInternal(entity));
        } catch (const BcResponseParseException& error) {
            core::LogSystem::Warning(std::string("[BcResponseParser] A save entity left out: ") + error.what());
        }
    }
    return saves;
}

}  // namespace

// Throws when the outer shape is wrong, so an empty list means that the reply was read and held no
// usable entity. ParseExternalSaveData does not keep the two apart.
std::vector<SaveDataDescription> BcResponseParser::ParseSaveData(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the entity list reply is no object");
    const PlainJson& entities = Member(ObjectMember(json, "data", "reply"), "entities", "data");
    if (!entities.is_array()) throw Fail("the entity list reply's data.entities is no array");
    return ReadSaveEntities(entities);
}

namespace {

// A text member that may be missing or null (the empty text then).
std::string OptionalText(const PlainJson& object, const char* name) {
    // A value that is present must still have a text form: an object or an array throws.
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return {};
    return TextOf(*it, name);
}

// The board id and the array of a board page.
template <class JsonRef>
auto BoardPage(JsonRef& json) {
    // Works on a const or a changeable tree, and the row pointer gets the same constness, which
    // lets the player board move texts out of its rows. The pointer leads into json, so the caller
    // has to keep json alive while it reads the rows; the board id is a copy.
    if (!json.is_object()) throw Fail("the leaderboard reply is no object");
    auto data = json.find("data");
    if (data == json.end()) throw Fail("the reply has no reply.data");
    if (!data->is_object()) throw Fail("the reply's reply.data is no object");
    auto rows = data->find("leaderboard");
    if (rows == data->end()) throw Fail("the reply has no data.leaderboard");
    if (!rows->is_array()) throw Fail("the leaderboard reply's data.leaderboard is no array");
    return std::make_pair(Text(*data, "leaderboardId", "data"), &*rows);
}

}  // namespace

namespace {

// A text member moved out of a tree that is read once (a copy otherwise).
std::string TakeText(const PlainJson& object, const char* name, const char* where) {
    return Text(object, name, where);
}
// Chosen by overload resolution when the tree is changeable. The text is moved out and an
// unspecified one stays behind, so a member may be taken once. A member that is no text goes on to
// Text, which converts a number or a flag and throws on the rest.
std::string TakeText(PlainJson& object, const char* name, const char* where) {
    auto it = object.find(name);
    if (it != object.end() && it->is_string()) return std::move(it->get_ref<std::string&>());
    return Text(object, name, where);
}
std::string TakeOptionalText(const PlainJson& object, const char* name) { return OptionalText(object, name); }
// The same move for members that may be missing or null; those reach OptionalText and give the
// empty text.
std::string TakeOptionalText(PlainJson& object, const char* name) {
    auto it = object.find(name);
    if (it != object.end() && it->is_string()) return std::move(it->get_ref<std::string&>());
    return OptionalText(object, name);
}

template <class JsonRef>
LeaderBoardPlayerEntry PlayerEntry(JsonRef&& element) {
    // One body serves two uses: ParseLeaderBoardPlayerEntry passes a const element and its texts
    // are copied, ParseLeaderBoardPlayer passes a changeable one and they are moved.
    // PlayerBoardReader must give the same entry for the forms it accepts, so a member added or
    // changed here has to be handled there too.
    constexpr const char* where = "data.leaderboard[]";
    if (!element.is_object()) throw Fail("a leaderboard entry is no object");
    auto data = element.find("data");
    if (data == element.end()) throw Fail("the reply has no data.leaderboard[].data");
    if (!data->is_object()) throw Fail("the reply's data.leaderboard[].data is no object");
    auto& extra = *data;
    LeaderBoardPlayerEntry entry;
    entry.user_id = TakeText(element, "playerId", where);
    entry.rank = Int32(element, "rank", where);
    entry.score = Int32(element, "score", where);
    entry.level = Int32(extra, "level", "data.leaderboard[].data");
    entry.medals = Int32(extra, "medals", "data.leaderboard[].data");
    // A player without a team may lack these two or have them null. The remaining members of the
    // entry are required.
    entry.team_id = TakeOptionalText(extra, "teamId");
    entry.team_name = TakeOptionalText(extra, "teamName");
    entry.name = TakeText(element, "name", where);
    // Looked up by hand because this member must exist yet may be null: missing throws, null
    // leaves avatar empty.
    auto picture = element.find("pictureUrl");
    if (picture == element.end()) throw Fail("the reply has no data.leaderboard[].pictureUrl");
    if (!picture->is_null()) entry.avatar = TakeText(element, "pictureUrl", where);
    return entry;
}

// Reads a player board page straight into its entries, without building the
// tree: the tree's maps and allocations were most of a page's reading time.
// It takes only the usual form (each member once, texts as texts, whole
// numbers in range, null for a missing team or picture). Anything else, from
// malformed text to a doubled member, makes it give up, and the page is read
// again through the tree, whose checks give the error or read the rarer form.
class PlayerBoardReader {
public:
    using number_integer_t = PlainJson::number_integer_t;
    using number_unsigned_t = PlainJson::number_unsigned_t;
    using number_float_t = PlainJson::number_float_t;
    using string_t = PlainJson::string_t;
    using binary_t = PlainJson::binary_t;

    // The known path is five frames deep (root, data, rows, entry, entry data), so room for eight
    // usually saves the stack from growing. It is no limit; _maxDepth is.
    explicit PlayerBoardReader(int maxDepth) : _maxDepth(maxDepth) { _frames.reserve(8); }

    // Null is accepted for the picture and the two team members, whose fields stay empty, and is
    // marked as seen so that a second one is noticed. For a rank or a name it ends the fast read.
    bool null() {
        switch (_slot) {
        case Slot::Ignore: return Consumed();
        case Slot::TeamId: return Mark(_entryData, kTeamId) && Consumed();
        case Slot::TeamName: return Mark(_entryData, kTeamName) && Consumed();
        case Slot::Picture: return Mark(_entryMembers, kPicture) && Consumed();
        default: return false;
        }
    }
    bool boolean(bool) { return _slot == Slot::Ignore && Consumed(); }
    // Negative numbers arrive here, the others in number_unsigned. Slot::Ignore is tested before
    // the range, as a member that is not read may hold a number of any size.
    bool number_integer(number_integer_t value) {
        if (_slot == Slot::Ignore) return Consumed();
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        return Whole(static_cast<std::int32_t>(value));
    }
    bool number_unsigned(number_unsigned_t value) {
        if (_slot == Slot::Ignore) return Consumed();
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max())) return false;
        return Whole(static_cast<std::int32_t>(value));
    }
    // A fraction or an exponent in a wanted member ends the fast read, even 3.0 as a rank.
    bool number_float(number_float_t, const string_t&) { return _slot == Slot::Ignore && Consumed(); }
    // Each case marks its member before it picks the field, so a doubled member ends the read
    // instead of overwriting the first value. The parser allows the text it hands over to be moved
    // from, which saves a copy for each one kept.
    bool string(string_t& value) {
        std::string* field = nullptr;
        switch (_slot) {
        case Slot::Ignore: return Consumed();
        case Slot::BoardId:
            if (!Mark(_dataMembers, kBoardId)) return false;
            field = &_description.board_id;
            break;
        case Slot::PlayerId:
            if (!Mark(_entryMembers, kPlayerId)) return false;
            field = &Entry().user_id;
            break;
        case Slot::Name:
            if (!Mark(_entryMembers, kName)) return false;
            field = &Entry().name;
            break;
        case Slot::Picture:
            if (!Mark(_entryMembers, kPicture)) return false;
            field = &Entry().avatar;
            break;
        case Slot::TeamId:
            if (!Mark(_entryData, kTeamId)) return false;
            field = &Entry().team_id;
            break;
        case Slot::TeamName:
            if (!Mark(_entryData, kTeamName)) return false;
            field = &Entry().team_name;
            break;
        default: return false;
        }
        *field = std::move(value);
        return Consumed();
    }
    bool binary(binary_t&) { return false; }

    // Decides from the outside in: no open frame means the root, an open rows array means a new
    // entry, and otherwise the slot set by key counts. An object under an unread key becomes
    // Frame::Ignored, whose keys lead to Slot::Ignore, so its content passes by unstored. An
    // object where a text or a number was wanted ends the read.
    bool start_object(std::size_t) {
        // The same bound as BoundedDomBuilder's: with _maxDepth frames open one more is refused.
        // The second reading through the tree then reports the depth.
        if (static_cast<int>(_frames.size()) >= _maxDepth) return false;
        Frame frame = Frame::Ignored;
        if (_frames.empty()) {
            frame = Frame::Root;
        } else if (_frames.back() == Frame::Rows) {
            frame = Frame::Entry;
            _entries->emplace_back();
            // These two masks belong to one row and start anew with it; those of the root and of
            // data last for the whole page.
            _entryMembers = 0;
            _entryData = 0;
        } else if (_slot == Slot::Data) {
            if (!Mark(_rootMembers, kData)) return false;
            frame = Frame::Data;
        } else if (_slot == Slot::EntryData) {
            if (!Mark(_entryMembers, kEntryData)) return false;
            frame = Frame::EntryData;
        } else if (_slot != Slot::Ignore) {
            return false;
        }
        _frames.push_back(frame);
        return Consumed();
    }
    // The parser calls this right before the member's value, so the slot tells the next handler
    // what that value is. Consumed clears it again.
    bool key(string_t& name) {
        _slot = SlotOf(_frames.back(), name);
        return true;
    }
    bool end_object() {
        const Frame frame = _frames.back();
        _frames.pop_back();
        // A required member missing: the tree's reading names it.
        if (frame == Frame::Entry &&
            ((_entryMembers & kEntryRequired) != kEntryRequired || (_entryData & kEntryDataRequired) != kEntryDataRequired)) {
            return false;
        }
        // Judged as the root closes, when data, the board id and the rows must have been seen.
        // Valid JSON without them, such as {}, is parsed to its end but leaves _complete false.
        if (frame == Frame::Root) _complete = _rootMembers == kData && _dataMembers == (kBoardId | kRows);
        return Consumed();
    }
    // An array is taken under leaderboard or under an unread key, where its elements are ignored.
    // An array as the whole reply, or as a row, ends the read.
    bool start_array(std::size_t) {
        if (static_cast<int>(_frames.size()) >= _maxDepth || _frames.empty()) return false;
        Frame frame = Frame::Ignored;
        if (_slot == Slot::Rows) {
            if (!Mark(_dataMembers, kRows)) return false;
            // _entries points into the optional inside _description. The Mark above lets this run
            // once, so no second emplace can leave the pointer or the entries behind.
            _entries = &_description.entries.emplace();
            _entries->reserve(64);
            frame = Frame::Rows;
        } else if (_slot != Slot::Ignore || _frames.back() == Frame::Rows) {
            return false;
        }
        _frames.push_back(frame);
        return Consumed();
    }
    bool end_array() {
        _frames.pop_back();
        return Consumed();
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }

    bool Complete() const { return _complete; }
    // To be called last, and after Complete: the description is moved out, and _entries must not
    // be used afterwards.
    LeaderBoardPlayerDescription Take() { return std::move(_description); }

private:
    enum class Frame : std::uint8_t { Root, Data, Rows, Entry, EntryData, Ignored };
    // Says what the next value is meant to be. Row is set inside the rows array and no value
    // handler has a case for it, so a number or a text between the rows ends the read, while
    // start_object goes by the frame and takes the row.
    enum class Slot : std::uint8_t {
        Ignore, Row, Data, BoardId, Rows, PlayerId, Rank, Score, Name, Picture, EntryData, Level, Medals, TeamId, TeamName
    };
    // Members seen, one bit each per object.
    static constexpr unsigned kData = 1, kBoardId = 1, kRows = 2;
    // Values repeat between the groups because each object has its own mask: kPlayerId and kLevel
    // are both 1, but one is set in _entryMembers and the other in _entryData. A new member needs
    // an unused power of two within its group.
    static constexpr unsigned kPlayerId = 1, kRank = 2, kScore = 4, kName = 8, kPicture = 16, kEntryData = 32;
    static constexpr unsigned kLevel = 1, kMedals = 2, kTeamId = 4, kTeamName = 8;
    // The six bits add up to 63. An entry without rank reaches 61, so end_object gives up and the
    // tree names the missing member. The team bits are left out of the mask below, which is why a
    // missing team passes.
    static constexpr unsigned kEntryRequired = kPlayerId | kRank | kScore | kName | kPicture | kEntryData;
    static constexpr unsigned kEntryDataRequired = kLevel | kMedals;

    // The same key means different things by depth: data is the page under the root and the extra
    // values inside an entry. Names that are not listed give Slot::Ignore, so members added by the
    // server do not end the fast read.
    static Slot SlotOf(Frame frame, std::string_view name) {
        switch (frame) {
        case Frame::Root: return name == "data" ? Slot::Data : Slot::Ignore;
        case Frame::Data:
            if (name == "leaderboardId") return Slot::BoardId;
            return name == "leaderboard" ? Slot::Rows : Slot::Ignore;
        case Frame::Entry:
            if (name == "playerId") return Slot::PlayerId;
            if (name == "rank") return Slot::Rank;
            if (name == "score") return Slot::Score;
            if (name == "name") return Slot::Name;
            if (name == "pictureUrl") return Slot::Picture;
            return name == "data" ? Slot::EntryData : Slot::Ignore;
        case Frame::EntryData:
            if (name == "level") return Slot::Level;
            if (name == "medals") return Slot::Medals;
            if (name == "teamId") return Slot::TeamId;
            return name == "teamName" ? Slot::TeamName : Slot::Ignore;
        default: return Slot::Ignore;
        }
    }

    // Marks a member seen; false when it was seen before.
    static bool Mark(unsigned& seen, unsigned bit) {
        if (seen & bit) return false;
        seen |= bit;
        return true;
    }

    // Serves both integer handlers once they have checked the range. A number where a text is
    // wanted, such as a playerId of 17, finds no case here and ends the fast read; the tree then
    // takes it as the text "17".
    bool Whole(std::int32_t value) {
        std::int32_t* field = nullptr;
        switch (_slot) {
        case Slot::Rank:
            if (!Mark(_entryMembers, kRank)) return false;
            field = &Entry().rank;
            break;
        case Slot::Score:
            if (!Mark(_entryMembers, kScore)) return false;
            field = &Entry().score;
            break;
        case Slot::Level:
            if (!Mark(_entryData, kLevel)) return false;
            field = &Entry().level;
            break;
        case Slot::Medals:
            if (!Mark(_entryData, kMedals)) return false;
            field = &Entry().medals;
            break;
        default: return false;
        }
        *field = value;
        return Consumed();
    }

    // A value was taken. In the rows array the next value must be a row
    // object (Slot::Row takes no other value).
    bool Consumed() {
        // The frame on top decides, so callers push or pop before they call this: once an entry is
        // closed, the rows frame is on top again and the slot becomes Row.
        _slot = !_frames.empty() && _frames.back() == Frame::Rows ? Slot::Row : Slot::Ignore;
        return true;
    }

    // Valid once start_object has opened a row; the slots that lead here are given out by keys
    // inside an entry.
    LeaderBoardPlayerEntry& Entry() { return _entries->back(); }

    int _maxDepth;
    std::vector<Frame> _frames;
    Slot _slot = Slot::Ignore;
    unsigned _rootMembers = 0;
    unsigned _dataMembers = 0;
    unsigned _entryMembers = 0;
    unsigned _entryData = 0;
    bool _complete = false;
    LeaderBoardPlayerDescription _description;
    std::vector<LeaderBoardPlayerEntry>* _entries = nullptr;
};

}  // namespace

// The const element selects the copying TakeText overloads, so the caller's tree stays as it was.
LeaderBoardPlayerEntry BcResponseParser::ParseLeaderBoardPlayerEntry(const PlainJson& element) {
    return PlayerEntry(element);
}

// The three members read here are required, and the name comes from groupName, not from name as on
// the player board. A rank in the row is not read.
LeaderBoardGroupEntry BcResponseParser::ParseLeaderBoardGroupEntry(const PlainJson& element) {
    constexpr const char* where = "data.leaderboard[]";
    if (!element.is_object()) throw Fail("a leaderboard entry is no object");
    LeaderBoardGroupEntry entry;
    entry.group_id = Text(element, "groupId", where);
    entry.score = Int32(element, "score", where);
    entry.name = Text(element, "groupName", where);
    return entry;
}

// Makes up to two attempts on the same text. The fast reader's result counts only if the parse
// came to its end and Complete holds; otherwise its partial entries go with the block and the text
// is read anew as a tree. That second reading settles the matter: it throws the detailed error or
// accepts a rarer form, such as the rank "5" written as a text.
LeaderBoardPlayerDescription BcResponseParser::ParseLeaderBoardPlayer(std::string_view reply) {
    {
        PlayerBoardReader reader(kMaxDepth);
        if (PlainJson::sax_parse(reply.begin(), reply.end(), &reader) && reader.Complete()) return reader.Take();
    }
    PlainJson json = ReadReply(reply);
    const auto [board, rows] = BoardPage(json);
    LeaderBoardPlayerDescription description;
    description.board_id = board;
    // Made even when there are no rows, so a page without players has an empty list and not a
    // missing one.
    auto& entries = description.entries.emplace();
    entries.reserve(rows->size());
    for (PlainJson& element : *rows) entries.push_back(PlayerEntry(element));
    return description;
}

// Goes through the tree at once. The rows are visited as const and their texts copied, and one bad
// row fails the page.
LeaderBoardGroupDescription BcResponseParser::ParseLeaderBoardGroup(std::string_view reply) {
    PlainJson json = ReadReply(reply);
    const auto [board, rows] = BoardPage(json);
    LeaderBoardGroupDescription description;
    description.board_id = board;
    auto& entries = description.entries.emplace();
    entries.reserve(rows->size());
    for (const PlainJson& element : *rows) entries.push_back(ParseLeaderBoardGroupEntry(element));
    return description;
}

namespace {

// Stricter than Int32, as a text such as "1" is refused. The range is checked before the cast,
// which would otherwise accept any number. The bound is written out here, so a further
// EPrivateMessageType value needs it raised.
EPrivateMessageType MessageType(const PlainJson& content) {
    const PlainJson& type = Member(content, "type", "message.content");
    if (!type.is_number_integer()) throw Fail("a message's content.type is no JSON integer");
    const auto value = type.get<std::int64_t>();
    if (value < 0 || value > 2) throw Fail("a message's content.type is unknown: " + type.dump());
    return static_cast<EPrivateMessageType>(value);
}

// The fields of a message shared by page items and real-time events.
std::shared_ptr<const IPrivateMessageDescription> Message(const PlainJson& holder, const PlainJson& message, const char* time,
                                                          const PlainJson& timeHolder) {
    // holder carries msgbox and msgId, and timeHolder the time under the given name. They are
    // separate because the two sources keep the time in different places: a page item in
    // item.msgCr, an event in message.sentAt.
    const PlainJson& from = ObjectMember(message, "from", "message");
    const PlainJson& content = ObjectMember(message, "content", "message");
    return std::make_shared<PrivateMessageDescription>(
        Text(holder, "msgbox", "item"), Text(holder, "msgId", "item"), Text(from, "id", "message.from"),
        Text(from, "name", "message.from"), MessageType(content), Text(content, "subject", "message.content"),
        Text(content, "text", "message.content"), Time(timeHolder, time, "item"));
}

}  // namespace

std::shared_ptr<const IPrivateMessageDescription> BcResponseParser::ParsePrivateMessageInternal(const PlainJson& item) {
    if (!item.is_object()) throw Fail("a message item is no object");
    return Message(item, ObjectMember(item, "message", "item"), "msgCr", item);
}

std::shared_ptr<const IPrivateMessageDescription> BcResponseParser::ParseRTTMessageInternal(const PlainJson& data) {
    if (!data.is_object()) throw Fail("a messaging event's data is no object");
    const PlainJson& message = ObjectMember(data, "message", "data");
    return Message(data, message, "sentAt", message);
}

// A count below 1 returns the empty list before items is looked at, so items may be missing then.
// One bad message fails the whole page, where ParseChatMessages would log it and return an empty
// history.
BcResponseParser::PrivateMessages BcResponseParser::ParsePrivateMessages(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the message page reply is no object");
    const PlainJson& results = ObjectMember(ObjectMember(json, "data", "reply"), "results", "data");
    PrivateMessages messages;
    if (Int32(results, "count", "data.results") < 1) return messages;
    const PlainJson& items = Member(results, "items", "data.results");
    if (!items.is_array()) throw Fail("the message page's data.results.items is no array");
    messages.reserve(items.size());
    for (const PlainJson& item : items) messages.push_back(ParsePrivateMessageInternal(item));
    return messages;
}

// An empty list is an ordinary result: an event of another service gives it with a trace line, and
// a messaging operation other than INCOMING gives it silently. A message that is meant for this
// parser but malformed throws.
BcResponseParser::PrivateMessages BcResponseParser::ParseRTTMessagingCallback(std::string_view eventJson) {
    const PlainJson json = ReadReply(eventJson);
    if (!json.is_object()) throw Fail("the messaging event is no object");
    const std::string service = Text(json, "service", "event");
    if (service != "messaging") {
        core::LogSystem::Trace("[BcResponseParser] Wrong service " + service + ", expect messaging");
        return {};
    }
    if (Text(json, "operation", "event") != "INCOMING") return {};
    return {ParseRTTMessageInternal(Member(json, "data", "event"))};
}

namespace {

// The role comes as a number or as a name. "0" to "3" map straight to the enumeration's values. A
// text made of digits is not tried as a name, so "4" throws, and so does "12", which the size test
// keeps from being read as 1.
EClanRole Role(const PlainJson& member) {
    const std::string text = TextOf(Member(member, "role", "members[]"), "role");
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        if (text.size() == 1 && text[0] <= '3') return static_cast<EClanRole>(text[0] - '0');
    } else if (auto role = core::EnumFromName<EClanRole>(text)) {
        return *role;
    }
    throw Fail("a member's role is no clan role: " + text);
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool Flag(const PlainJson& object, const char* name, const char* where) {
    const auto flag = ReadFlag(Member(object, name, where));
    if (!flag) throw Fail(std::string("the reply's ") + where + "." + name + " is no boolean");
    return *flag;
}

}  // namespace

// members is an object keyed by user id, so the id comes from the key and not from the record. A
// count below 1 returns before members is looked at; a higher one is not compared with the number
// of records.
std::vector<UserDescription> BcResponseParser::ParseGroupMembersInternal(const PlainJson& members, std::int32_t memberCount) {
    std::vector<UserDescription> users;
    if (memberCount < 1) return users;
    if (!members.is_object()) throw Fail("the group's members is no object");
    users.reserve(members.size());
    for (auto it = members.begin(); it != members.end(); ++it) {
        const PlainJson& member = it.value();
        if (!member.is_object()) throw Fail("a member of the group is no object");
        const PlainJson& given = ObjectMember(member, "attributes", "members[]");
        const PlainJson* attributes = &given;
        PlainJson filled;
        // A small attribute set is completed in a copy, as the reply's tree is const.
        // {"lastLevel":12} has size 1 and gets the name TeamMate, 0 medals, 0 helps and the
        // present time as its last activity. With six or more attributes nothing is filled in, and
        // a missing one throws below.
        if (given.size() <= 5) {
            filled = given;
            if (!filled.contains("name")) filled["name"] = "TeamMate";
            if (!filled.contains("lastLevel")) filled["lastLevel"] = 0;
            if (!filled.contains("medalCount")) filled["medalCount"] = 0;
            if (!filled.contains("helpCount")) filled["helpCount"] = 0;
            if (!filled.contains("lastActive")) filled["lastActive"] = NowMs();
            // attributes now points at filled, which is declared outside the if so that it lives
            // until the record has been read.
            attributes = &filled;
        }
        constexpr const char* where = "members[].attributes";
        UserDescription user;
        user.id = it.key();
        user.team_role = Role(member);
        user.name = Text(*attributes, "name", where);
        user.last_level = Int32(*attributes, "lastLevel", where);
        user.medal_count = Int32(*attributes, "medalCount", where);
        user.help_count = Int32(*attributes, "helpCount", where);
        user.last_active_at = Time(*attributes, "lastActive", where);
        users.push_back(std::move(user));
    }
    return users;
}

// Draws on two objects: the group itself gives ids, name, openness, members and times, and its
// summaryData gives language, place, score, level bound, description and bans. A bad member in
// either, or in a single member record, makes the whole group throw.
TeamDescription BcResponseParser::ParseGroupInternal(const PlainJson& group) {
    if (!group.is_object()) throw Fail("the group is no object");
    TeamDescription team;
    team.id = Text(group, "groupId", "group");
    team.owner = Text(group, "ownerId", "group");
    team.name = Text(group, "name", "group");
    team.is_open = Flag(group, "isOpenGroup", "group");
    const PlainJson& summary = ObjectMember(group, "summaryData", "group");
    team.language = Text(summary, "language", "group.summaryData");
    team.country = Text(summary, "country", "group.summaryData");
    team.city = Text(summary, "city", "group.summaryData");
    team.score = Int32(summary, "score", "group.summaryData");
    team.min_level = Int32(summary, "minLevel", "group.summaryData");
    team.description = Text(summary, "description", "group.summaryData");
    const PlainJson& bans = Member(summary, "banList", "group.summaryData");
    if (!bans.is_array()) throw Fail("the group's summaryData.banList is no array");
    for (const PlainJson& id : bans) team.ban_list.push_back(TextOf(id, "banList[]"));
    team.member_count = Int32(group, "memberCount", "group");
    // members is asked for only when the count says there are some; Member would throw for an
    // empty group whose reply leaves it out.
    if (team.member_count >= 1) team.members = ParseGroupMembersInternal(Member(group, "members", "group"), team.member_count);
    team.created_at = Time(group, "createdAt", "group");
    team.updated_at = Time(group, "updatedAt", "group");
    return team;
}

// Accepts two shapes. With data.response present the group is wrapped and lies in
// data.response.data; without it data is the group itself. The presence of the member decides, not
// its value, so a null response throws instead of being read as the plain shape.
TeamDescription BcResponseParser::ParseGroup(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the group reply is no object");
    const PlainJson& data = ObjectMember(json, "data", "reply");
    if (data.contains("response")) {
        return ParseGroupInternal(ObjectMember(ObjectMember(data, "response", "data"), "data", "data.response"));
    }
    return ParseGroupInternal(data);
}

// A count below 1 returns the empty list before groups is looked at, so groups may be missing
// then. One bad group fails the whole list.
std::vector<TeamDescription> BcResponseParser::ParseGroups(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the group list reply is no object");
    const PlainJson& data = ObjectMember(json, "data", "reply");
    std::vector<TeamDescription> teams;
    if (Int32(data, "count", "data") < 1) return teams;
    const PlainJson& groups = Member(data, "groups", "data");
    if (!groups.is_array()) throw Fail("the group list's data.groups is no array");
    teams.reserve(groups.size());
    for (const PlainJson& group : groups) teams.push_back(ParseGroupInternal(group));
    return teams;
}

// The first value is success, the second joined. Both must be present and readable as flags, and
// how they combine is left to the caller.
std::pair<bool, bool> BcResponseParser::ParseGroupJoinResponse(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the join reply is no object");
    const PlainJson& response = ObjectMember(ObjectMember(json, "data", "reply"), "response", "data");
    return {Flag(response, "success", "data.response"), Flag(response, "joined", "data.response")};
}

namespace {

// An enumeration value by its name in any case or its number; nullopt for a
// number outside the enumeration (the caller decides), a failure for text
// that is neither.
template <class E>
std::optional<int> KindNumber(const PlainJson& value, const char* name, bool* known) {
    // Numbers, also when written as texts, take the first path and names the second. The number is
    // handed back even if the enumeration lacks it, with known set to false, so callers may
    // dereference the result but must look at known before they cast.
    const std::string text = TextOf(value, name);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        *known = core::IsDefined(static_cast<E>(number));
        return number;
    }
    if (auto parsed = core::EnumFromName<E>(text, true)) {
        *known = true;
        return static_cast<int>(*parsed);
    }
    throw Fail(std::string("the chat message's ") + name + " is unknown: " + text);
}

// Keeps three cases apart: a missing customData gives an empty object, null gives a null pointer,
// and an object gives a copy that outlives the reply's tree. Users of the result have to allow for
// null.
std::shared_ptr<const PlainJson> CustomData(const PlainJson& rich) {
    auto it = rich.find("customData");
    if (it == rich.end()) return std::make_shared<const PlainJson>(PlainJson::object());
    if (it->is_null()) return nullptr;
    if (!it->is_object()) throw Fail("the chat message's customData is no object");
    return std::make_shared<const PlainJson>(*it);
}

}  // namespace

// Returns null for a message type number the enumeration lacks, so such messages can be skipped,
// and throws for a broken one; callers must test for null. The common parts are read before the
// type, so date, ids, sender and content.text are required even for types that make no use of the
// text.
std::shared_ptr<const IChatMessageDescription> BcResponseParser::ParseChatMessageInternal(const PlainJson& message) {
    if (!message.is_object()) throw Fail("a chat message is no object");
    ChatMessageUtilM info;
    info.created_at = Time(message, "date", "message");
    info.id = Text(message, "msgId", "message");
    info.channel_id = Text(message, "chId", "message");
    const PlainJson& from = ObjectMember(message, "from", "message");
    ChatMessageUtilU user;
    user.id = Text(from, "id", "message.from");
    user.name = Text(from, "name", "message.from");
    const PlainJson& content = ObjectMember(message, "content", "message");
    std::string text = Text(content, "text", "message.content");
    const PlainJson& rich = ObjectMember(content, "rich", "message.content");
    bool known = false;
    const int kind = *KindNumber<EChatMessageType>(Member(rich, "messageType", "message.content.rich"), "messageType",
                                                   &known);
    if (!known) {
        core::LogSystem::Trace("[BcResponseParser] Unknown chat message type " + std::to_string(kind));
        return nullptr;
    }
    info.type = static_cast<EChatMessageType>(kind);
    switch (info.type) {
        case EChatMessageType::Service: {
            bool knownService = false;
            const int service = *KindNumber<EServiceChatMessageType>(
                Member(rich, "serviceType", "message.content.rich"), "serviceType", &knownService);
            // An unknown service type throws, where an unknown message type above gives null and a
            // trace.
            if (!knownService) throw Fail("the chat message's serviceType is unknown: " + std::to_string(service));
            return std::make_shared<ChatMessageService>(info, user, static_cast<EServiceChatMessageType>(service),
                                                        CustomData(rich));
        }
        case EChatMessageType::Text:
            return std::make_shared<ChatMessageText>(info, user, std::move(text));
        case EChatMessageType::RequestHelp: {
            const std::int32_t count = Int32(rich, "helpCount", "message.content.rich");
            // helpTaken may be missing, and 100 stands in for it; helpCount and fromUsers are
            // required.
            const std::int32_t taken = rich.contains("helpTaken") ? Int32(rich, "helpTaken", "message.content.rich") : 100;
            const PlainJson& givers = Member(rich, "fromUsers", "message.content.rich");
            if (!givers.is_array()) throw Fail("the chat message's fromUsers is no array");
            std::vector<std::string> users;
            for (const PlainJson& giver : givers) users.push_back(TextOf(giver, "fromUsers[]"));
            return std::make_shared<ChatMessageHelp>(info, user, count, taken, std::move(users));
        }
        case EChatMessageType::RequestJoin:
            return std::make_shared<ChatMessageRequestJoin>(info, user);
    }
    // Reached by a type that the enumeration has but the switch does not; the callers then skip
    // the message as an unknown one.
    return nullptr;
}

// A wrong outer shape throws to the caller. Inside the loop a broken message is caught and logged,
// and the history returned is empty, without the messages already read. Messages of an unknown
// type come back as null and are left out singly.
BcResponseParser::ChatMessages BcResponseParser::ParseChatMessages(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the chat connect reply is no object");
    const PlainJson& messages = Member(ObjectMember(json, "data", "reply"), "messages", "data");
    if (!messages.is_array()) throw Fail("the chat connect reply's data.messages is no array");
    ChatMessages history;
    try {
        for (const PlainJson& message : messages) {
            if (auto read = ParseChatMessageInternal(message)) history.push_back(std::move(read));
        }
    } catch (const BcResponseParseException& error) {
        core::LogSystem::Warning(std::string("[BcResponseParser] ") + error.what());
        return {};
    }
    return history;
}

// INCOMING and UPDATE take the same path, and the result does not tell which of them it was. Other
// services and operations, and messages of an unknown type, give the empty list. A broken message
// throws here, as no catch stands around the parse.
BcResponseParser::ChatMessages BcResponseParser::ParseRTTChatCallback(std::string_view eventJson) {
    const PlainJson json = ReadReply(eventJson);
    if (!json.is_object()) throw Fail("the chat event is no object");
    const std::string service = Text(json, "service", "event");
    if (service != "chat") {
        core::LogSystem::Trace("[BcResponseParser] Wrong service " + service + ", expect chat");
        return {};
    }
    const std::string operation = Text(json, "operation", "event");
    if (operation != "INCOMING" && operation != "UPDATE") {
        core::LogSystem::Trace("[BcResponseParser] Wrong chat operation " + operation + ", expect INCOMING/UPDATE");
        return {};
    }
    auto message = ParseChatMessageInternal(Member(json, "data", "event"));
    if (!message) return {};
    return {std::move(message)};
}

// No conversion is made: a numeric msgId throws here, whereas ParseChatMessageInternal would take
// it as a text.
std::string BcResponseParser::ParseChatMessageId(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the chat post reply is no object");
    const PlainJson& id = Member(ObjectMember(json, "data", "reply"), "msgId", "data");
    if (!id.is_string()) throw Fail("the chat post reply's data.msgId is no text");
    return id.get<std::string>();
}

namespace {

// Refuses the text "12", which Int32 would accept, so the value has to be a JSON number. The range
// is still left to Int32: 3000000000 passes the first test and throws there.
std::int32_t JsonInt32(const PlainJson& object, const char* name, const char* where) {
    const PlainJson& value = Member(object, name, where);
    if (!value.is_number_integer()) throw Fail(std::string("the reply's ") + where + "." + name + " is no JSON integer");
    return Int32(object, name, where);
}

// Takes a boolean or the texts "true" and "false" in any capitals, as ReadFlag does, and throws on
// the rest.
bool FlagFromText(const PlainJson& object, const char* name, const char* where) {
    const auto flag = ReadFlag(Member(object, name, where));
    if (!flag) throw Fail(std::string("the reply's ") + where + "." + name + " is no boolean");
    return *flag;
}

}  // namespace

FriendDescription BcResponseParser::ParseFriendInternal(const PlainJson& friendObject) {
    if (!friendObject.is_object()) throw Fail("a friend is no object");
    FriendDescription description;
    description.external_id = Text(friendObject, "externalId", "friend");
    description.id = Text(friendObject, "profileId", "friend");
    description.name = Text(friendObject, "name", "friend");
    const PlainJson& statistics = ObjectMember(friendObject, "statistics", "friend");
    description.last_level = JsonInt32(statistics, "level", "friend.statistics");
    description.medal_count = JsonInt32(statistics, "medalCount", "friend.statistics");
    description.help_count = JsonInt32(statistics, "helpCount", "friend.statistics");
    description.last_active_at = Time(statistics, "lastActive", "friend.statistics");
    // group must be present, but {} means no team and leaves team_id and team_name unset. Once it
    // holds anything, both groupId and name are required.
    const PlainJson& group = ObjectMember(friendObject, "group", "friend");
    if (!group.empty()) {
        description.team_id = Text(group, "groupId", "friend.group");
        description.team_name = Text(group, "name", "friend.group");
    }
    return description;
}

// data.response is itself the array here, not an object around one. One bad friend fails the whole
// list.
std::vector<FriendDescription> BcResponseParser::ParseFriends(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the friends reply is no object");
    const PlainJson& friends = Member(ObjectMember(json, "data", "reply"), "response", "data");
    if (!friends.is_array()) throw Fail("the friends reply's data.response is no array");
    std::vector<FriendDescription> list;
    list.reserve(friends.size());
    for (const PlainJson& item : friends) list.push_back(ParseFriendInternal(item));
    return list;
}

// The texts, priority, autorun and the properties are required and throw when missing. Gifts,
// reward, url and urlLabel may be absent. An exception from here fails the whole list in
// ParseInternalMails.
MailDescription BcResponseParser::ParseInternalMailInternal(const PlainJson& mail) {
    if (!mail.is_object()) throw Fail("a mail is no object");
    MailDescription description;
    description.mail_id = Text(mail, "entityId", "mail");
    description.message_send_time = Time(mail, "createdAt", "mail");
    const PlainJson& data = ObjectMember(mail, "data", "mail");
    description.title = Text(data, "title", "mail.data");
    description.body = Text(data, "body", "mail.data");
    description.signature = Text(data, "signature", "mail.data");
    description.priority = Int32(data, "priority", "mail.data");
    description.autorun = FlagFromText(data, "autorun", "mail.data");
    // The list is used only if it is an array holding nothing but objects; one other element
    // leaves it unread without an exception. Within an accepted list a gift that lacks type or
    // count throws and fails the mail.
    if (auto gifts = data.find("gifts");
        gifts != data.end() && gifts->is_array() &&
        std::all_of(gifts->begin(), gifts->end(), [](const PlainJson& gift) { return gift.is_object(); })) {
        for (const PlainJson& gift : *gifts) {
            const std::string type = Text(gift, "type", "mail.data.gifts[]");
            const std::int32_t count = Int32(gift, "count", "mail.data.gifts[]");
            InboxMessageGift read;
            read.Count = count;
            // Gifts are granted as they stand: only kinds the game knows, in sane amounts.
            if (!read.SetStringType(type) || count < 1 || count > kMaxGiftCount) {
                core::LogSystem::Warning("[BcResponseParser] Mail " + description.mail_id + ": gift " + type + " x" +
                                         std::to_string(count) + " left out");
                continue;
            }
            description.gifts.push_back(std::move(read));
        }
    }
    // The single reward is a fallback, read when no gift was kept, which includes a list whose
    // gifts were left out above. Both members must be there; if one is missing, neither is read.
    if (description.gifts.empty() && data.contains("reward_name") && data.contains("reward_count")) {
        description.reward_name = Text(data, "reward_name", "mail.data");
        description.reward_count = Int32(data, "reward_count", "mail.data");
    }
    description.url = OptionalText(data, "url");
    // A missing label becomes "URL". A null label throws, unlike url, where null gives the empty
    // text.
    description.urlLabel = data.contains("urlLabel") ? Text(data, "urlLabel", "mail.data") : std::string("URL");
    // Set to -1 for each mail, whatever the reply holds.
    description.lifetime = -1;
    const PlainJson& properties = ObjectMember(data, "properties", "mail.data");
    constexpr const char* where = "mail.data.properties";
    MailProperties& filter = description.properties;
    // Each of these must be present. Numbers are taken as texts too, so a version written as 2
    // gives "2"; null throws.
    filter.start_version = Text(properties, "start_version", where);
    filter.version = Text(properties, "version", where);
    filter.user_id = Text(properties, "user_id", where);
    filter.user_team = Text(properties, "user_team", where);
    filter.country = Text(properties, "country", where);
    filter.language = Text(properties, "language", where);
    filter.level_progress = Int32(properties, "level_progress", where);
    return description;
}

// A count below 1 returns the empty list before entityList is looked at, so the cast to size_t in
// the comparison below never sees a negative number. With a count of 3 and two elements the reply
// throws rather than giving part of the mails.
std::vector<MailDescription> BcResponseParser::ParseInternalMails(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    if (!json.is_object()) throw Fail("the mail reply is no object");
    const PlainJson& response = ObjectMember(ObjectMember(json, "data", "reply"), "response", "data");
    const std::int32_t count = Int32(response, "entityListCount", "data.response");
    std::vector<MailDescription> mails;
    if (count < 1) return mails;
    const PlainJson& list = Member(response, "entityList", "data.response");
    if (!list.is_array()) throw Fail("the mail reply's data.response.entityList is no array");
    // The count is the server's claim; the elements are what came.
    if (list.size() != static_cast<std::size_t>(count)) {
        throw Fail("the mail reply counts " + std::to_string(count) + " mails but holds " +
                   std::to_string(list.size()));
    }
    mails.reserve(list.size());
    for (const PlainJson& mail : list) mails.push_back(ParseInternalMailInternal(mail));
    return mails;
}

// ReadReply stands outside the try, so text that is no JSON throws. Valid JSON of the wrong shape
// is logged and gives an empty list, the same result as a reply without entities, and single bad
// entities are dropped by ReadSaveEntities.
std::vector<SaveDataDescription> BcResponseParser::ParseExternalSaveData(std::string_view reply) {
    const PlainJson json = ReadReply(reply);
    try {
        if (!json.is_object()) throw Fail("the external save reply is no object");
        const PlainJson& response = ObjectMember(ObjectMember(json, "data", "reply"), "response", "data");
        const PlainJson& entities = Member(response, "entities", "data.response");
        if (!entities.is_array()) throw Fail("the external save reply's entities is no array");
        return ReadSaveEntities(entities);
    } catch (const BcResponseParseException& error) {
        core::LogSystem::Info(std::string("[BcResponseParser] ") + error.what());
        return {};
    }
}

}  // namespace online
