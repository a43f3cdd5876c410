/*
 * Holds the whole data model as one SQL script and applies it to the file. Nearly everything hangs
 * on players: sessions, links and guest keys lead to an account, while cards, unlocks, votes and
 * plays belong to one. Column names and types are part of the interface, because Database returns
 * rows keyed by column name and turns columns declared BOOLEAN into flags. After a rename, code
 * that selects * and looks up the old name would find null and read it as 0 without an error, so
 * the readers in Player and Plays must change along with the script.
 */
#include "server/store/Schema.h"

#include "server/store/Database.h"

namespace server {
namespace {

// Columns bear the names under which the game reads them. Dates are UTC, "YYYY-MM-DD HH:MM:SS".
// Nothing is cached: what is written into the file from outside holds from the next request on.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    id             INTEGER PRIMARY KEY,
    uuid           TEXT NOT NULL UNIQUE,                 -- the secret by which a device signs in
    nick           TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email          TEXT UNIQUE COLLATE NOCASE,
    blocked        BOOLEAN NOT NULL DEFAULT 0,
    zd             INTEGER NOT NULL DEFAULT 0 CHECK (zd >= 0),
    form           INTEGER NOT NULL DEFAULT 0 CHECK (form >= 0),
    ticket         INTEGER NOT NULL DEFAULT 0,
    user_avatar    INTEGER NOT NULL DEFAULT 0,           -- the equipped card
    rp             INTEGER NOT NULL DEFAULT -1,          -- these four: rules/Ladder.h
    first_rp       INTEGER NOT NULL DEFAULT -1,
    up_play        INTEGER NOT NULL DEFAULT 0,
    up_win         INTEGER NOT NULL DEFAULT 0,
    win            INTEGER NOT NULL DEFAULT 0,
    lose           INTEGER NOT NULL DEFAULT 0,
    score          INTEGER NOT NULL DEFAULT 0,           -- of all plays together
    playcount      INTEGER NOT NULL DEFAULT 0,
    playtime       REAL    NOT NULL DEFAULT 0,           -- seconds
    fullcombocount INTEGER NOT NULL DEFAULT 0,
    completion     INTEGER NOT NULL DEFAULT 0,           -- plays that cleared their chart
    freestart      TEXT NOT NULL DEFAULT '',             -- when the latest pass was bought
    freesong       TEXT NOT NULL DEFAULT '',             -- when the all-songs pass ends
    freechart      TEXT NOT NULL DEFAULT '',             -- when the all-charts pass ends
    playing        INTEGER                               -- the chart of the play in progress
);

-- Those whose play in progress has been counted. A play counts once, as it begins; each "GamePlay" announces a new one.
CREATE TABLE IF NOT EXISTS counted_plays (player INTEGER PRIMARY KEY REFERENCES players);

-- The answer to the result of each player's latest play, while no new play has begun: a game whose answer was lost asks
-- again, and hears it again, and the play is booked once.
CREATE TABLE IF NOT EXISTS answered_results (
    player  INTEGER PRIMARY KEY REFERENCES players,
    command TEXT NOT NULL,                               -- "GameEnd" or "MatingEnd"
    reply   TEXT NOT NULL
);

-- Accounts at "facebook", "twitter", "apple" and "google".
CREATE TABLE IF NOT EXISTS links (
    player  INTEGER NOT NULL REFERENCES players,
    service TEXT NOT NULL,
    account TEXT NOT NULL,
    PRIMARY KEY (service, account),
    UNIQUE (player, service)
);

-- Guest accounts by the SHA-256 of the key of the game that opened them: a game whose answer was lost may ask again.
CREATE TABLE IF NOT EXISTS guest_keys (
    player INTEGER PRIMARY KEY REFERENCES players,
    digest TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS guest_keys_by_digest ON guest_keys (digest);

-- Signed-in sessions, by the SHA-256 of their cookie.
CREATE TABLE IF NOT EXISTS sessions (
    digest TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players
);

CREATE TABLE IF NOT EXISTS cards (
    idx        INTEGER PRIMARY KEY AUTOINCREMENT,
    player     INTEGER NOT NULL REFERENCES players,
    avatar_idx INTEGER NOT NULL,
    grade      INTEGER NOT NULL DEFAULT 0,
    plus       BOOLEAN NOT NULL DEFAULT 0,
    hologram   BOOLEAN NOT NULL DEFAULT 0,
    exp        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS cards_of_player ON cards (player);

-- The generator's open roll: the card that it gave, which each pick turns into one of the candidates.
CREATE TABLE IF NOT EXISTS rolls (
    player INTEGER PRIMARY KEY REFERENCES players,
    card   INTEGER NOT NULL REFERENCES cards ON DELETE CASCADE,
    picks  INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS candidates (
    player     INTEGER NOT NULL REFERENCES rolls ON DELETE CASCADE,
    idx        INTEGER NOT NULL,
    avatar_idx INTEGER NOT NULL,
    grade      INTEGER NOT NULL,
    plus       BOOLEAN NOT NULL,
    hologram   BOOLEAN NOT NULL,
    PRIMARY KEY (player, idx)
);

-- What has been paid towards a chart's price.
CREATE TABLE IF NOT EXISTS unlocks (
    player INTEGER NOT NULL REFERENCES players,
    chart  INTEGER NOT NULL,
    point  INTEGER NOT NULL,
    PRIMARY KEY (player, chart)
);

CREATE TABLE IF NOT EXISTS votes (
    chart  INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players,
    likes  BOOLEAN NOT NULL,
    PRIMARY KEY (chart, player)
);

-- Every finished play. Bests, rankings and first clears are all read from here.
CREATE TABLE IF NOT EXISTS plays (
    id      INTEGER PRIMARY KEY,
    player  INTEGER NOT NULL REFERENCES players,
    chart   INTEGER NOT NULL,
    battle  BOOLEAN NOT NULL DEFAULT 0,
    perfect INTEGER NOT NULL DEFAULT 0,
    great   INTEGER NOT NULL DEFAULT 0,
    good    INTEGER NOT NULL DEFAULT 0,
    miss    INTEGER NOT NULL DEFAULT 0,
    combo   INTEGER NOT NULL DEFAULT 0,
    score   INTEGER NOT NULL,
    rate    REAL NOT NULL,
    ended   TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP
);
CREATE INDEX IF NOT EXISTS plays_of_chart ON plays (chart, player);

CREATE TABLE IF NOT EXISTS sealing_key (pem TEXT NOT NULL);
)sql";

}  // namespace

// Works on a new file and on a filled one alike, and has to run before the first query that names
// a table. IF NOT EXISTS goes by the name alone: a table that is already there keeps its rows and
// also its old columns, so a column added to kSchema reaches new files only, and existing ones
// need an ALTER TABLE of their own. Do not call this inside another transact, since its BEGIN
// would fail there.
void createTables(Database& db) {
    // SQLite can roll back CREATE TABLE like any other write, so a disk that fills up halfway
    // leaves none of the new tables instead of some of them. The script must therefore contain no
    // BEGIN or COMMIT: a COMMIT within it would end the transaction early, and the one that
    // transact issues afterwards would fail. Within the script an index has to follow its table,
    // whereas a REFERENCES clause may name a table that is created later, as SQLite does not look
    // for it at that point.
    db.transact([&] { db.runScript(kSchema); });
}

}  // namespace server
