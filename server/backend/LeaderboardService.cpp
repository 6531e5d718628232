// Leaderboards. A board is made by its first post, as a last-value board
// (player posts) or a cumulative one (clan posts), and keeps that kind. A
// player's post must be the stored statistics: score = level + medalCount,
// with the same level and medals in its data. A clan post is one point for
// the caller's own clan, once per level newly passed, per board.
#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/Groups.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/backend/ReasonCodes.h"
#include "server/backend/Services.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

namespace server {

using Json = nlohmann::json;

namespace {

// The most rows one listing returns, shared by Range and GetAround.
constexpr std::int64_t kMaxRows = 100;

// An empty result means the board does not exist; EnsureBoard and Exists both rely on that, so a
// stored kind must never be empty.
std::string BoardKind(BackendContext& ctx, const std::string& board) {
    Statement statement = ctx.db.Prepare("SELECT kind FROM leaderboards WHERE id = ?");
    statement.Bind(board);
    return statement.Step() ? statement.Text(0) : std::string();
}

// The first post fixes the kind of a board. Later posts pass only with the same kind, which keeps
// replaced player scores and added-up clan scores from mixing on one board.
void EnsureBoard(BackendContext& ctx, const std::string& board, const std::string& kind) {
    const std::string existing = BoardKind(ctx, board);
    if (existing.empty()) {
        ctx.db.Prepare("INSERT INTO leaderboards (id, kind, created_at) VALUES (?, ?, ?)")
            .Bind(board, kind, ctx.clock.NowMs())
            .Run();
    } else if (existing != kind) {
        throw ApiError(400, reason::kBadRequest, "the board keeps " + existing + " scores");
    }
}

// The text reader lets an empty string through, so that case is refused here before it can become
// a board id.
std::string BoardId(const Json& body) {
    std::string board = fields::Text(body, "leaderboardId", 96);
    if (board.empty()) throw ApiError(400, reason::kBadRequest, "field 'leaderboardId' is empty");
    return board;
}

// Reads columns by position, so each query that feeds it must select entry_id, score and data in
// that order. The name and picture are looked up now, so a listing shows the present profile and
// not the one at the time of the post. A player without a picture gets null.
Json PlayerEntry(BackendContext& ctx, const Statement& row, std::int64_t rank) {
    // entry_id, score, data
    const std::string player = row.Text(0);
    const std::string picture = profiles::PictureUrl(ctx, player);
    return Json{{"playerId", player},
                {"rank", rank},
                {"score", row.Int(1)},
                {"data", Json::parse(row.Text(2))},
                {"name", profiles::Name(ctx, player)},
                {"pictureUrl", picture.empty() ? Json(nullptr) : Json(picture)}};
}

Json PostScore(Call& call) {
    const std::string board = BoardId(call.body);
    const std::int64_t score = fields::Int(call.body, "score");
    const Json& data = fields::Object(call.body, "data");
    const std::string type = fields::OptionalText(call.body, "type");
    if (!type.empty() && type != "LAST_VALUE") throw ApiError(400, reason::kBadRequest, "player boards keep the last value");
    const auto stats = profiles::Statistics(call.ctx, call.profileId);
    const std::int64_t level = stats.at("level"), medals = stats.at("medalCount");
    // Each stored value is its own fallback, so a field left out of the data counts as a match and
    // only a differing one is refused.
    const bool dataMatches = fields::OptionalInt(data, "level", level) == level &&
                             fields::OptionalInt(data, "medals", medals) == medals;
    // Values stored by an older server may lie anywhere: a sum past the range matches no score.
    std::int64_t stored = 0;
    // Signed overflow would be undefined with a plain +, and the builtin reports it instead. With
    // level 12 and 30 medals the only accepted score is 42.
    const bool overflows = __builtin_add_overflow(level, medals, &stored);
    if (overflows || score != stored || !dataMatches) {
        throw ApiError(400, reason::kScoreMismatch, "the score is not the stored level and medals");
    }
    // Comes after the comparison, so a mismatched score does not create a board.
    EnsureBoard(call.ctx, board, "LAST_VALUE");
    // Replaces the player's earlier row, so a lower score also takes effect. The time is renewed
    // with each post and matters for the order, as the listings put the earlier of two equal
    // scores first.
    call.ctx.db
        .Prepare("INSERT OR REPLACE INTO leaderboard_scores (board_id, entry_id, score, data, updated_at) "
                 "VALUES (?, ?, ?, ?, ?)")
        .Bind(board, call.profileId, score, fields::Dump(data, 1024, "data"), call.ctx.clock.NowMs())
        .Run();
    return Json::object();
}

Json PostGroupScore(Call& call) {
    const std::string board = BoardId(call.body);
    const std::string group = fields::Text(call.body, "groupId");
    const std::int64_t score = fields::Int(call.body, "score");
    const std::string type = fields::OptionalText(call.body, "type");
    if (!type.empty() && type != "CUMULATIVE") throw ApiError(400, reason::kBadRequest, "clan boards add up");
    // The field must be present and equal to 1; the amount added below is fixed in the SQL and not
    // taken from the request.
    if (score != 1) throw ApiError(400, reason::kClanPointNotEarned, "a clan post is one point");
    // Claims the point before anything is written here, so a refusal leaves no board or score
    // behind. The prefix gives each board its own allowance and keeps a board named "team_score"
    // apart from the separate target of that name.
    groups::TakeClanPoint(call.ctx, group, call.profileId, "board:" + board);
    EnsureBoard(call.ctx, board, "CUMULATIVE");
    // On a clan board entry_id is the group id. The first point inserts a row with score 1, and
    // later ones hit the conflict and add 1 to it. The data column is just an empty object.
    call.ctx.db
        .Prepare("INSERT INTO leaderboard_scores (board_id, entry_id, score, data, updated_at) VALUES (?, ?, 1, '{}', ?) "
                 "ON CONFLICT (board_id, entry_id) DO UPDATE SET score = score + 1, updated_at = excluded.updated_at")
        .Bind(board, group, call.ctx.clock.NowMs())
        .Run();
    return Json::object();
}

// Both indexes count from 0 and the end is included: 0 to 99 is 100 rows and passes, 0 to 100 is
// refused. Neither index can be negative, so the subtraction cannot overflow.
std::pair<std::int64_t, std::int64_t> Range(const Json& body) {
    const std::int64_t start = fields::IntIn(body, "startIndex", 0, fields::kMaxWhole);
    const std::int64_t end = fields::IntIn(body, "endIndex", 0, fields::kMaxWhole);
    if (end < start || end - start + 1 > kMaxRows) {
        throw ApiError(400, reason::kBadRequest, "rows from 0, at most 100 at once");
    }
    return {start, end};
}

Json GetGlobal(Call& call) {
    const std::string board = BoardId(call.body);
    auto [start, end] = Range(call.body);
    Json entries = Json::array();
    // The entry id as last sort key makes the order total, so equal scores with equal times do not
    // swap places between pages. Indexes 20 to 29 become LIMIT 10 OFFSET 20 with ranks 21 to 30.
    // Equal scores still get separate ranks, and an unknown board gives an empty list.
    Statement statement = call.ctx.db.Prepare(
        "SELECT entry_id, score, data FROM leaderboard_scores WHERE board_id = ? "
        "ORDER BY score DESC, updated_at, entry_id LIMIT ? OFFSET ?");
    statement.Bind(board, end - start + 1, start);
    std::int64_t rank = start + 1;
    while (statement.Step()) entries.push_back(PlayerEntry(call.ctx, statement, rank++));
    return Json{{"leaderboardId", board}, {"leaderboard", std::move(entries)}};
}

// Lists the rows on both sides of the caller. It first finds the caller's 0-based position, then
// reads a window around it; a caller with no score on the board gets an empty list, not an error.
Json GetAround(Call& call) {
    const std::string board = BoardId(call.body);
    const std::int64_t before = fields::IntIn(call.body, "before", 0, kMaxRows);
    const std::int64_t after = fields::IntIn(call.body, "after", 0, kMaxRows);
    // The caller's own row counts too: 50 before and 49 after make exactly 100.
    if (before + after + 1 > kMaxRows) {
        throw ApiError(400, reason::kBadRequest, "at most 100 rows around the player");
    }
    Json entries = Json::array();
    std::int64_t position = -1;
    {
        // Counts the rows that rank ahead of the caller. The comparison repeats the ORDER BY of
        // the listing step by step (score, then time, then entry id), and the two must change
        // together or the window would miss the caller.
        Statement statement = call.ctx.db.Prepare(
            "SELECT COUNT(*) FROM leaderboard_scores o, leaderboard_scores me WHERE me.board_id = ?1 AND "
            "me.entry_id = ?2 AND o.board_id = ?1 AND (o.score > me.score OR (o.score = me.score AND "
            "(o.updated_at < me.updated_at OR (o.updated_at = me.updated_at AND o.entry_id < me.entry_id))))");
        statement.Bind(board, call.profileId);
        // The count is 0 both for the leader and for a player without a row, so this second query
        // tells them apart.
        Statement mine = call.ctx.db.Prepare("SELECT 1 FROM leaderboard_scores WHERE board_id = ? AND entry_id = ?");
        mine.Bind(board, call.profileId);
        if (mine.Step() && statement.Step()) position = statement.Int(0);
    }
    if (position >= 0) {
        // Near the top the window is cut short, not shifted. At position 3 with 5 before and 5
        // after, first is 0 and the limit is 3 + 5 - 0 + 1 = 9, giving ranks 1 to 9.
        const std::int64_t first = std::max<std::int64_t>(0, position - before);
        Statement statement = call.ctx.db.Prepare(
            "SELECT entry_id, score, data FROM leaderboard_scores WHERE board_id = ? "
            "ORDER BY score DESC, updated_at, entry_id LIMIT ? OFFSET ?");
        statement.Bind(board, position + after - first + 1, first);
        std::int64_t rank = first + 1;
        while (statement.Step()) entries.push_back(PlayerEntry(call.ctx, statement, rank++));
    }
    return Json{{"leaderboardId", board}, {"leaderboard", std::move(entries)}};
}

Json GetGroupGlobal(Call& call) {
    const std::string board = BoardId(call.body);
    auto [start, end] = Range(call.body);
    Json entries = Json::array();
    // The LEFT JOIN keeps a score whose group row no longer exists and gives it an empty name; an
    // inner join would drop it and shift the ranks after it.
    Statement statement = call.ctx.db.Prepare(
        "SELECT s.entry_id, s.score, COALESCE(g.name, '') FROM leaderboard_scores s LEFT JOIN groups g "
        "ON g.id = s.entry_id WHERE s.board_id = ? ORDER BY s.score DESC, s.updated_at, s.entry_id LIMIT ? OFFSET ?");
    statement.Bind(board, end - start + 1, start);
    std::int64_t rank = start + 1;
    while (statement.Step()) {
        entries.push_back({{"groupId", statement.Text(0)},
                           {"score", statement.Int(1)},
                           {"groupName", statement.Text(2)},
                           {"rank", rank++}});
    }
    return Json{{"leaderboardId", board}, {"leaderboard", std::move(entries)}};
}

// An unknown board is a successful answer of false, and boards of either kind count.
ScriptResult Exists(Call& call, const Json& data) {
    const std::string board = fields::Text(data, "leaderboardId", 96);
    return ScriptResult{true, Json(!BoardKind(call.ctx, board).empty())};
}

}  // namespace

void RegisterLeaderboards(BackendApi& api) {
    api.Add("leaderboard/post_score", PostScore);
    api.Add("leaderboard/post_group_score", PostGroupScore);
    api.Add("leaderboard/get_global", GetGlobal);
    api.Add("leaderboard/get_around", GetAround);
    api.Add("leaderboard/get_group_global", GetGroupGlobal);
    api.AddScript("leaderboard/leaderboard_exists", Exists);
}

}  // namespace server
