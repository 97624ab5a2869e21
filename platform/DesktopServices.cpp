/*
 * Implements the desktop game services and adverts on top of a shared answer queue. Answers go
 * through AnswerQueue, which holds them until attach() supplies a runtime and forwards them
 * directly afterwards. DesktopGameServices loads its best scores once at construction, then
 * answers from that map and writes it back when a storable board improves. Both services hand
 * their screens to the same CoverScreens, and a rewarded advert's result returns through the
 * queue.
 */
#include "platform/DesktopServices.h"

#include "platform/CoverScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace platform {

namespace {

// The boards the leaderboard screen lists, in its order, with their titles.
struct BoardTitle {
    const char* board;
    const char* title;
};
constexpr BoardTitle kBoards[] = {
    {"total", "Total score"},   {"kills", "Zombies killed"}, {"ads", "Advert magazines"},
    {"place2", "Level 1 best"}, {"place5", "Level 2 best"},  {"place4", "Level 3 best"},
    {"place6", "Level 4 best"},
};
// The leaderboard supplies one row per entry here, so adding a board means changing
// CoverScreens::kRows as well.
static_assert(std::size(kBoards) == CoverScreens::kRows);

// What the record store takes as a key: [A-Za-z0-9_-]{1,64}.
bool storable(const std::string& board) {
    // all_of is true for an empty range, so the empty name needs its own test.
    if (board.empty() || board.size() > 64) return false;
    return std::all_of(board.begin(), board.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string formatScore(double score) {
    char text[32];
    // Fifteen significant digits without trailing zeros: 1200.0 gives "1200", while 1e15 switches
    // to "1e+15".
    std::snprintf(text, sizeof text, "%.15g", score);
    return text;
}

}  // namespace

// --- the answer queue -------------------------------------------------------------

void AnswerQueue::attach(engine::Runtime& runtime) {
    // Set before the loop, so send() forwards each held entry, in posting order, instead of
    // holding it again.
    m_runtime = &runtime;
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (Waiting& w : waiting) send(std::move(w));
}

void AnswerQueue::post(std::function<void()> answer) { send({0, std::move(answer)}); }

// A negative delay becomes 0, which send() queues without a timer.
void AnswerQueue::postAfter(double ms, std::function<void()> answer) { send({std::max(ms, 0.0), std::move(answer)}); }

void AnswerQueue::postApp(engine::AppEvent event) { send({0, nullptr, event, true}); }

void AnswerQueue::send(Waiting w) {
    if (!m_runtime) {
        m_waiting.push_back(std::move(w));
    } else if (w.isApp) {
        // Tested before the delay and plain cases because an app entry's answer is null.
        m_runtime->queueApp(w.app);
    } else if (w.delayMs > 0) {
        m_runtime->setTimeout(w.delayMs, std::move(w.answer));
    } else {
        m_runtime->queue(std::move(w.answer));
    }
}

// --- game services ---------------------------------------------------------------------

DesktopGameServices::DesktopGameServices(AnswerQueue& answers, RecordStore& records, CoverScreens& covers)
    : m_answers(answers), m_records(records), m_covers(covers) {
    for (const auto& [board, score] : m_records.read(kRecordName)) {
        // The record format can carry inf, and a stored inf would beat every later finite score.
        if (std::isfinite(score)) m_best[board] = score;
    }
}

void DesktopGameServices::init(std::function<void(SignIn)> onSignIn) {
    m_answers.postAfter(kSignInDelayMs, [onSignIn = std::move(onSignIn)] { onSignIn(SignIn::SignedIn); });
}

void DesktopGameServices::reportScore(const std::string& board, double score) {
    if (!std::isfinite(score)) return;
    // A board's first score is kept whatever its value, even 0 or below. After that, with a best
    // of 500, a report of 500 or 300 returns without a write and 650 replaces it.
    auto [it, fresh] = m_best.try_emplace(board, score);
    if (!fresh) {
        if (score <= it->second) return;
        it->second = score;
    }
    if (!storable(board)) return;
    RecordStore::Record record;
    // The write replaces the whole record, so every storable board goes in. One invalid key would
    // make the store refuse them all.
    for (const auto& [name, best] : m_best) {
        if (storable(name)) record[name] = best;
    }
    // A failed write leaves the best in memory for this run; the store's failure
    // handler tells the player.
    (void)m_records.write(kRecordName, record);
}

void DesktopGameServices::loadPlayerScore(const std::string& board,
                                          std::function<void(ScoreAnswer, double)> onAnswer) {
    auto it = m_best.find(board);
    const bool found = it != m_best.end();
    const double score = found ? it->second : 0.0;
    // Captures the score by value, so a report made before delivery does not change this answer.
    m_answers.post([onAnswer = std::move(onAnswer), found, score] {
        onAnswer(found ? ScoreAnswer::Score : ScoreAnswer::NoScore, score);
    });
}

std::vector<CoverScreens::Row> leaderboardRows(const std::map<std::string, double>& best) {
    std::vector<CoverScreens::Row> rows;
    for (const BoardTitle& b : kBoards) {
        auto it = best.find(b.board);
        rows.push_back({b.title, it == best.end() ? "—" : formatScore(it->second)});
    }
    return rows;
}

void DesktopGameServices::showLeaderboards() { m_covers.showLeaderboards(leaderboardRows(m_best)); }

// --- adverts -------------------------------------------------------------------------------

DesktopAdverts::DesktopAdverts(AnswerQueue& answers, CoverScreens& covers, AdvertOptions options)
    : m_answers(answers), m_covers(covers), m_options(options) {}

void DesktopAdverts::showInterstitial() {
    if (m_options.interstitialReady) m_covers.showHouseAdvert();
}

void DesktopAdverts::showRewarded(std::function<void(Reward)> onResult) {
    if (!m_options.rewardedReady || m_covers.active()) {
        m_answers.post([onResult = std::move(onResult)] { onResult(Reward::Unavailable); });
        return;
    }
    // Captures the queue's address, not this object, so the queue must outlive the callback.
    m_covers.showRewarded([answers = &m_answers, onResult = std::move(onResult)](bool watched) {
        answers->post([onResult, watched] { onResult(watched ? Reward::Granted : Reward::Declined); });
    });
}

}  // namespace platform
