// Each subsystem's fields are added here as the subsystem exists.
#include "app/main/state_snapshot.h"

#include <cstdio>

#include "app/app.h"
#include "core/dice.h"
#include "core/run_state.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "platform/headless.h"
#include "sound/music.h"
#include "world/world_snapshot.h"

namespace {

// Escapes a UTF-8 string for JSON.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Values are raw JSON text, so strings must go through Quote first. Close wraps the pairs in
// braces without changing body, which lets callers append ready fragments to body directly.
struct JsonObject {
    std::string body;
    void Field(const char* name, const std::string& raw) {
        if (!body.empty()) body += ", ";
        body += Quote(name) + ": " + raw;
    }
    void Int(const char* name, long long v) { Field(name, std::to_string(v)); }
    std::string Close() const { return "{" + body + "}"; }
};

}  // namespace

std::string StateSnapshotJson(uint32_t frame) {
    JsonObject o;
    o.Int("frame", frame);
    o.Int("topMode", g_Frame);
    // The world's own fields, as a ready JSON fragment.
    size_t need = FormatWorldSnapshot(nullptr, 0);
    // The buffer gets one byte more than the reported length, and resize then trims it back to
    // that length.
    std::string world(need + 1, '\0');
    FormatWorldSnapshot(&world[0], world.size());
    world.resize(need);
    // The fragment is spliced in as bare fields of the top object, not as a nested one; an empty
    // fragment adds nothing.
    if (!world.empty()) o.body += (o.body.empty() ? "" : ", ") + world;
    {
        // The regular enemies in play: every slot of a counted pool whose life is not 3.
        std::string list = "[";
        // Kinds count from 1 while the count and pool arrays index from 0, so kind 1 reads
        // EnemyCounts[0] and EnemyPools[0].
        for (int32_t kind = 1; kind <= ENEMY_KINDS; kind++) {
            for (int32_t i = 0; i < EnemyCounts[kind - 1]; i++) {
                const Actor& a = EnemyPools[kind - 1][i];
                if (a.life == LIFE_INACTIVE) continue;
                JsonObject e;
                e.Int("kind", kind);
                e.Int("slot", i);
                e.Field("x", std::to_string(a.x));
                e.Field("y", std::to_string(a.y));
                e.Int("life", a.life);
                e.Int("hp", a.hp);
                e.Int("state", a.state);
                // A size above 1 means something already follows the opening bracket, so a comma
                // is needed.
                list += (list.size() > 1 ? ", " : "") + e.Close();
            }
        }
        o.Field("enemies", list + "]");
    }
    // Outside a fight, or before any boss row has been updated, the "boss" key is left out
    // entirely rather than set to null.
    if (BossFight && LastUpdatedBossRow() >= 0) {
        // The records of the running fight: row 16 lists row 15's boss, then the core.
        const int32_t row = LastUpdatedBossRow();
        const Actor* records[2];
        const int32_t n = BossRecordsOfRow(row, records);
        std::string list = "[";
        for (int32_t i = 0; i < n; i++) {
            const Actor& b = *records[i];
            JsonObject e;
            // When two records come back, the first is labelled row 15 and the second takes the
            // running row, e.g. row 16 gives 15 and then 16.
            e.Int("row", n == 2 && i == 0 ? 15 : row);
            e.Field("x", std::to_string(b.x));
            e.Field("y", std::to_string(b.y));
            e.Int("life", b.life);
            e.Int("hp", b.hp);
            e.Int("maxHp", b.maxHp);
            e.Int("state", b.state);
            list += (i ? ", " : "") + e.Close();
        }
        o.Field("boss", list + "]");
    }
    {
        JsonObject d;
        d.Int("rolls", DiceRollsTaken());
        d.Int("next", PeekDice());
        o.Field("dice", d.Close());
    }
    o.Int("loadData", g_LoadData);
    o.Int("currentTrack", g_CurrentTrack);
    {
        JsonObject a;
        a.Int("track", GetPlayingTrack());
        const char* media = GetPlayingMedia();
        a.Field("media", media ? Quote(media) : "null");
        int32_t slots[64];
        // At most 64 slots fit; n is how many were filled.
        int n = TakeStartedEffects(slots, 64);
        std::string list = "[";
        for (int i = 0; i < n; i++) list += (i ? ", " : "") + std::to_string(slots[i]);
        a.Field("effects", list + "]");
        o.Field("audio", a.Close());
    }
    // The "fatal" key is always present: an object with the caption and text once a fatal box has
    // been shown, otherwise null.
    if (headless_FatalShown()) {
        JsonObject f;
        f.Field("caption", Quote(headless_FatalCaption()));
        f.Field("text", Quote(headless_FatalText()));
        o.Field("fatal", f.Close());
    } else {
        o.Field("fatal", "null");
    }
    return o.Close();
}
