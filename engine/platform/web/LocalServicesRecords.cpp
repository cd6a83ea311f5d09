// The web build's records of the local platform services (see LocalServicesDatabase.h): the same
// leaderboards, achievements and consent answer, kept as one JSON entry of the page's
// localStorage instead of an SQLite file, and written whole at every change. Its SaveFile is the
// web's own: that entry and what it holds.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/DebugLog.h"
#include "engine/platform/desktop/LocalServicesDatabase.h"
#include "engine/platform/web/BrowserStorage.h"

namespace engine {

// Holds the whole state as one JSON object. The database's methods change records in place and
// then call Write, which stores all of it again. Looking up a missing name adds a null or an empty
// object, even from a const method, so readers check the type before use.
class SaveFile {
public:
    std::string entry;  // empty: nothing is kept (":memory:", or the browser refused)
    nlohmann::json records = nlohmann::json::object();

    bool Write(DebugLog& log) {
        if (entry.empty()) return true;
        std::string error;
        if (web::StorageSet(entry, records.dump(), error)) return true;
        log.LogError("SERVICES: the browser refused to keep the services' records (" + error +
                     "); leaderboard, achievements and consent are kept for this run only");
        // An empty entry ends the attempts to store: this call returns false, later ones return
        // true at the top, and the refusal is logged once.
        entry.clear();
        return false;
    }
    nlohmann::json& Section(const char* name) {
        nlohmann::json& s = records[name];
        // A missing or damaged section becomes an empty object, since looking up a name in a
        // string, number or array would throw.
        if (!s.is_object()) s = nlohmann::json::object();
        return s;
    }
};

namespace {

// The same ranks as the desktop's: one more than the number of strictly better scores.
std::vector<ScoreRow> Ranked(const nlohmann::json& board) {
    std::vector<ScoreRow> rows;
    for (const auto& [player, score] : board.items())
        if (score.is_number_integer()) rows.push_back({player, score.get<std::int64_t>(), 0});
    std::sort(rows.begin(), rows.end(), [](const ScoreRow& a, const ScoreRow& b) {
        return a.score != b.score ? a.score > b.score : a.player < b.player;
    });
    // Equal scores share a rank and the next lower one skips ahead: 50, 50, 30 rank 1, 1, 3.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].rank =
            i > 0 && rows[i].score == rows[i - 1].score ? rows[i - 1].rank : static_cast<int>(i) + 1;
    return rows;
}

// A damaged entry's fields read as not reached yet.
double PercentOf(const nlohmann::json& a) {
    auto it = a.find("percent");
    return it != a.end() && it->is_number() ? it->get<double>() : 0.0;
}
std::string ReachedAt(const nlohmann::json& a) {
    auto it = a.find("reachedAt");
    return it != a.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

LocalServicesDatabase::LocalServicesDatabase(const std::string& path, DebugLog& log)
    : file_(std::make_unique<SaveFile>()), log_(&log) {
    if (path == ":memory:") return;
    // The part after the last slash names the entry: "saves/local.db" gives "local.db". Without a
    // slash, npos plus one wraps to 0 and the whole path is taken.
    file_->entry = path.substr(path.find_last_of('/') + 1);
    const std::string kept = web::StorageGet(file_->entry).value_or("{}");
    // With exceptions turned off, text that does not parse gives a discarded value, which fails
    // the is_object check below like any other wrong type.
    file_->records = nlohmann::json::parse(kept, nullptr, false);
    if (!file_->records.is_object()) {
        log_->LogError("SERVICES: the browser's records of the services are damaged; they start afresh");
        file_->records = nlohmann::json::object();
    }
}

LocalServicesDatabase::~LocalServicesDatabase() = default;

void LocalServicesDatabase::SetLog(DebugLog& log) {
    log_ = &log;
}

bool LocalServicesDatabase::SubmitScore(const std::string& board, const std::string& player,
                                        std::int64_t score) {
    nlohmann::json& scores = file_->Section("leaderboard")[board];
    if (!scores.is_object()) scores = nlohmann::json::object();
    const nlohmann::json& best = scores[player];
    // A score that does not beat the best changes nothing and counts as success. A new player's
    // value is null, not an integer, so a first score is stored even when it is negative.
    if (best.is_number_integer() && best.get<std::int64_t>() >= score) return true;
    scores[player] = score;
    return file_->Write(*log_);
}

std::vector<ScoreRow> LocalServicesDatabase::TopScores(const std::string& board, int limit) const {
    // Ranks are worked out on the full board before the cut; a negative limit returns every row.
    std::vector<ScoreRow> rows = Ranked(file_->Section("leaderboard")[board]);
    if (limit >= 0 && rows.size() > static_cast<std::size_t>(limit))
        rows.resize(static_cast<std::size_t>(limit));
    return rows;
}

std::optional<ScoreRow> LocalServicesDatabase::PlayerScore(const std::string& board,
                                                           const std::string& player) const {
    for (const ScoreRow& row : Ranked(file_->Section("leaderboard")[board]))
        if (row.player == player) return row;
    return std::nullopt;
}

bool LocalServicesDatabase::RecordAchievement(const std::string& id, double percent, const std::string& now) {
    nlohmann::json& a = file_->Section("achievements")[id];
    if (!a.is_object()) a = {{"percent", 0.0}, {"reachedAt", ""}};
    const double before = PercentOf(a);
    // The date is set at the first report of 100 or more and then kept, and percent does not fall:
    // 100 followed by 40 leaves 100 and the first date.
    if (ReachedAt(a).empty()) a["reachedAt"] = percent >= 100 ? now : "";
    a["percent"] = std::max(before, percent);
    return file_->Write(*log_);
}

std::vector<AchievementRow> LocalServicesDatabase::Achievements() const {
    std::vector<AchievementRow> rows;
    for (const auto& [id, a] : file_->Section("achievements").items())
        if (a.is_object()) rows.push_back({id, PercentOf(a), ReachedAt(a)});
    // Achievements not reached have an empty reachedAt and so come first; the others follow in the
    // text order of their dates, ties by id.
    std::sort(rows.begin(), rows.end(), [](const AchievementRow& a, const AchievementRow& b) {
        return a.reachedAt != b.reachedAt ? a.reachedAt < b.reachedAt : a.id < b.id;
    });
    return rows;
}

std::optional<std::string> LocalServicesDatabase::Consent() const {
    const nlohmann::json& answer = file_->records["consent"];
    if (!answer.is_string()) return std::nullopt;
    return answer.get<std::string>();
}

bool LocalServicesDatabase::SetConsent(const std::string& answer) {
    file_->records["consent"] = answer;
    return file_->Write(*log_);
}

bool LocalServicesDatabase::ClearConsent() {
    file_->records.erase("consent");
    return file_->Write(*log_);
}

std::optional<std::string> LocalServicesDatabase::Record(const std::string& name) const {
    const nlohmann::json& value = file_->Section("records")[name];
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

bool LocalServicesDatabase::SetRecord(const std::string& name, const std::string& value) {
    // These texts have a section of their own, so a record named "consent" does not touch the
    // consent answer.
    file_->Section("records")[name] = value;
    return file_->Write(*log_);
}

}  // namespace engine
