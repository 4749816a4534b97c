// The scene table: one row per scene with its trigger, counts, fight and effects.
#include "story/scene_table.h"

namespace {

// Each atom helper pairs one test kind with its operand, narrowed to int16_t; every flag number
// and scroll limit in the table fits, the lowest limit being -7308.
constexpr SceneAtom F(int k) {
    return {ATOM_FLAG, int16_t(k)};
}
constexpr SceneAtom NotF(int k) {
    return {ATOM_NOT_FLAG, int16_t(k)};
}
constexpr SceneAtom S(int k) {
    return {ATOM_STEP, int16_t(k)};
}
constexpr SceneAtom Lt(int v) {
    return {ATOM_SCROLL_LT, int16_t(v)};
}
constexpr SceneAtom Le(int v) {
    return {ATOM_SCROLL_LE, int16_t(v)};
}
constexpr SceneAtom Gt(int v) {
    return {ATOM_SCROLL_GT, int16_t(v)};
}
constexpr SceneAtom Ge(int v) {
    return {ATOM_SCROLL_GE, int16_t(v)};
}

// The "do nothing" effects: no map change, no hero placement or scroll, no picture, refill or
// ending, and look, facing, mark and track all SCENE_KEEP; every row starts with these at both
// ends.
constexpr SceneEffects kNoEffects{SCENE_NO_MAP, 0, 0,          0.f,        0,          0.f, 0,
                                  SCENE_KEEP,   0, SCENE_KEEP, SCENE_KEEP, SCENE_KEEP, 0};

// Builder of one row; each call returns the changed copy.
struct Row {
    // The row under construction; each builder copies the whole Row, changes one part and returns
    // the copy, so calls chain inside a constant expression.
    SceneInfo s;
    // s{} zeroes every field first, so a row that never calls a builder has no trigger clauses, no
    // pauses or fades, fightEnd FIGHT_DEFEAT, completion COMPLETE_AT_ONCE and boss track 0; only
    // the fields that need -1 or kNoEffects are set here.
    constexpr Row(int map, int records) : s{} {
        s.map = int16_t(map);
        s.records = int16_t(records);
        s.bossRow = SCENE_NO_ROW;
        s.propRow = SCENE_NO_ROW;
        s.face = -1;
        s.start = kNoEffects;
        s.end = kNoEffects;
    }
    // Appends one clause at clauseCount; b defaults to ATOM_NONE, which SceneTriggerHolds skips,
    // so a one-argument call is a clause of a single test, e.g. When(F(5)) means "flag 5 set". A
    // row takes at most SCENE_CLAUSES_MAX calls; scene 37 uses all five.
    constexpr Row When(SceneAtom a, SceneAtom b = {ATOM_NONE, 0}) const {
        Row r = *this;
        r.s.trigger[r.s.clauseCount++] = {a, b};
        return r;
    }
    // bossRow and propRow get the same gallery row, so the fought boss is also the record moved as
    // the scene's boss prop; track indexes kBossTracks through BossTrackOf, e.g. scene 67 passes 2
    // and scene 70 passes 1.
    constexpr Row Fight(int row, int face, int track = 0) const {
        Row r = *this;
        r.s.bossRow = int8_t(row);
        r.s.propRow = int8_t(row);
        r.s.face = int8_t(face);
        r.s.track = int8_t(track);
        return r;
    }
    // A character of the boss records seen outside its fight.
    constexpr Row Seen(int row) const {
        Row r = *this;
        r.s.propRow = int8_t(row);
        return r;
    }
    constexpr Row Ends(SceneFightEnd e) const {
        Row r = *this;
        r.s.fightEnd = e;
        return r;
    }
    // Copies the arguments until the first zero, so a zero pause cannot be listed and any pause
    // after it is dropped; e.g. Pauses(3000, 2000) gives pauseCount 2 with pauses {3000, 2000}.
    constexpr Row Pauses(int a, int b = 0, int c = 0) const {
        Row r = *this;
        const int p[3] = {a, b, c};
        for (int i = 0; i < 3 && p[i]; ++i) r.s.pauses[r.s.pauseCount++] = int16_t(p[i]);
        return r;
    }
    // The 1000 ms pause after the boss's defeat (listed among the pauses).
    constexpr Row DefeatPause() const {
        Row r = *this;
        r.s.defeatPause = 1;
        return r;
    }
    constexpr Row FadeIn() const {
        Row r = *this;
        r.s.fadeIn = 1;
        return r;
    }
    constexpr Row FadeOut() const {
        Row r = *this;
        r.s.fadeOut = 1;
        return r;
    }
    constexpr Row Late() const {
        Row r = *this;
        r.s.completion = COMPLETE_LATE;
        return r;
    }
    constexpr Row EndsMapRun() const {
        Row r = *this;
        r.s.endsMapRun = 1;
        return r;
    }
    // End effects.
    constexpr Row To(int map) const {
        Row r = *this;
        r.s.end.map = int16_t(map);
        return r;
    }
    // Setting y also sets placeHero, so any row that calls Y moves the heroine at its end.
    constexpr Row Y(float y) const {
        Row r = *this;
        r.s.end.placeHero = 1;
        r.s.end.y = y;
        return r;
    }
    // Turns on placeHero like Y does, but with keepHeight set; scene 64 is the only row that uses
    // it.
    constexpr Row KeepHeight() const {
        Row r = *this;
        r.s.end.placeHero = 1;
        r.s.end.keepHeight = 1;
        return r;
    }
    constexpr Row Scroll(float x) const {
        Row r = *this;
        r.s.end.setScroll = 1;
        r.s.end.scroll = x;
        return r;
    }
    constexpr Row P() const {
        Row r = *this;
        r.s.end.picture = 1;
        return r;
    }
    constexpr Row Look(int n) const {
        Row r = *this;
        r.s.end.look = int8_t(n);
        return r;
    }
    constexpr Row Refill() const {
        Row r = *this;
        r.s.end.refill = 1;
        return r;
    }
    constexpr Row Facing(int f) const {
        Row r = *this;
        r.s.end.facing = int8_t(f);
        return r;
    }
    constexpr Row Mark(int m) const {
        Row r = *this;
        r.s.end.mark = int16_t(m);
        return r;
    }
    constexpr Row Track(int t) const {
        Row r = *this;
        r.s.end.track = int16_t(t);
        return r;
    }
    constexpr Row Ending() const {
        Row r = *this;
        r.s.end.ending = 1;
        return r;
    }
    // Effects of the first step.
    constexpr Row StartLook(int n) const {
        Row r = *this;
        r.s.start.look = int8_t(n);
        return r;
    }
    constexpr Row StartRefill() const {
        Row r = *this;
        r.s.start.refill = 1;
        return r;
    }
    constexpr Row StartFacing(int f) const {
        Row r = *this;
        r.s.start.facing = int8_t(f);
        return r;
    }
};

// Scene 0 on map 0 with 16 records, 14 of them narrated screens; it has no fadeIn, so
// SceneCountAtStart gives it 0, and its end places the heroine at y 288.
constexpr Row Opening() {
    Row r(0, 16);
    r.s.narrations = 14;
    return r.Y(288);
}
// The empty row used for scene 22: map SCENE_NO_MAP and no records, so SceneExists is false for it
// and its trigger never holds.
constexpr Row NoScene() {
    Row r(SCENE_NO_MAP, 0);
    return r;
}

// clang-format off
constexpr SceneInfo kScenes[SCENE_COUNT] = {
    Opening().s,
    Row(3, 28).Fight(0, 11).Pauses(1500, 3000, 3000).To(4).Y(288).Scroll(-128).s,
    Row(4, 17).FadeIn().s,
    Row(7, 18).Fight(1, 13).Ends(FIGHT_LANDED).Pauses(3000).Late().s,
    Row(8, 10).s,
    Row(10, 28).When(Le(-1824)).s,
    Row(4, 39).When(F(5)).s,
    Row(11, 47).When(F(6)).When(S(7), Lt(-288)).Fight(2, 18).Ends(FIGHT_LANDED).Pauses(3000, 3000).FadeOut().To(10).Scroll(-1424).s,
    Row(10, 19).When(F(7)).FadeIn().To(10).s,
    Row(18, 37).When(NotF(37)).Fight(3, 20).Ends(FIGHT_UNLOSABLE).Pauses(3000).FadeOut().To(15).Scroll(-629).Look(1).Refill().s,
    Row(15, 31).When(NotF(40)).When(F(9)).Fight(4, 23).Pauses(3000).FadeIn().FadeOut().StartLook(1).To(18).Y(288).Scroll(-1008).Look(0).s,
    Row(18, 9).When(NotF(37)).When(F(9)).When(F(10)).FadeIn().StartLook(0).s,
    Row(19, 8).When(Le(-6592)).Pauses(3000).s,
    Row(15, 31).When(NotF(40)).When(F(12)).Pauses(3000).FadeOut().To(14).Y(288).Scroll(-3004).s,
    Row(14, 44).When(NotF(42)).When(F(13)).FadeIn().StartLook(1).s,
    Row(24, 29).Fight(5, 34).Pauses(3000).Late().s,
    Row(26, 30).When(NotF(24)).When(Lt(-1696)).s,
    Row(34, 2).When(Le(-7308)).s,
    Row(36, 1).Fight(6, 42).Pauses(3000).FadeIn().Late().s,
    Row(26, 47).When(NotF(24)).When(F(18)).When(Gt(-2740)).FadeOut().To(37).Scroll(-629).Look(1).Refill().s,
    Row(37, 19).FadeIn().StartLook(1).s,
    Row(41, 20).Fight(7, 45).Pauses(3000, 2000).s,
    NoScene().s,
    Row(44, 2).When(Ge(-6212)).FadeOut().To(26).Scroll(-2056).Look(0).s,
    Row(26, 25).When(NotF(24)).When(F(23)).FadeIn().StartLook(0).s,
    Row(51, 32).When(Le(-2720), S(25)).Fight(8, 32).Pauses(3000).Late().s,
    Row(50, 14).When(F(25)).Late().s,
    Row(53, 11).When(Lt(-4500)).FadeOut().To(44).Look(1).s,
    Row(44, 8).When(F(27)).FadeIn().StartLook(1).s,
    Row(50, 22).When(F(28)).When(Lt(-4868)).Late().s,
    Row(53, 8).When(Lt(-4500)).When(F(29)).FadeOut().To(54).Scroll(-128).Look(0).s,
    Row(54, 30).Fight(9, 25).Pauses(3000).FadeIn().FadeOut().To(53).Scroll(-5016).Refill().s,
    Row(53, 40).When(F(31), S(32)).Fight(10, 27).Pauses(3000).FadeIn().FadeOut().StartLook(1).To(55).Scroll(-264).Look(0).Facing(2).s,
    Row(55, 12).When(NotF(35)).FadeIn().StartLook(0).s,
    Row(57, 20).When(Lt(-1464), S(34)).s,
    Row(55, 6).When(NotF(35)).When(F(34)).s,
    Row(50, 39).When(F(35)).When(Gt(-5500)).Mark(5).s,
    Row(18, 4).When(NotF(37)).When(F(9)).When(NotF(10), F(11)).When(F(36)).When(Le(-4900)).s,
    Row(60, 34).When(NotF(41)).When(Lt(-3756)).Seen(19).Pauses(1000).FadeOut().To(61).Scroll(-600).P().s,
    Row(61, 18).Seen(19).To(15).Y(0).Scroll(-3744).P().Facing(3).s,
    Row(14, 23).When(NotF(42)).When(F(39)).When(S(40), Gt(-4800)).Fight(11, 16).Pauses(3000).FadeOut().To(60).Y(224).Scroll(-3972).P().s,
    Row(60, 39).When(NotF(41)).When(F(40)).FadeIn().FadeOut().To(14).Y(288).Scroll(-2176).s,
    Row(14, 17).When(NotF(42)).When(F(41)).FadeIn().s,
    Row(62, 10).s,
    Row(73, 32).Fight(12, 56).Pauses(3000, 1000).DefeatPause().FadeOut().To(68).Y(-64).Scroll(-5444).P().Track(9999).s,
    Row(68, 36).When(F(44)).Pauses(1000).FadeIn().FadeOut().To(72).Y(192).Scroll(-4680).P().Look(2).s,
    Row(72, 42).When(F(45)).FadeIn().StartLook(2).s,
    Row(76, 42).When(Le(-1312)).s,
    Row(79, 25).When(NotF(50)).When(Le(-800)).s,
    Row(99, 59).When(Le(-3264), S(49)).Fight(13, 60).Pauses(3000).FadeOut().To(79).Y(288).Scroll(-1140).s,
    Row(79, 33).When(NotF(50)).When(F(49)).FadeIn().Mark(8).s,
    Row(103, 22).When(Ge(-5316)).s,
    Row(105, 3).When(Ge(-6420)).EndsMapRun().s,
    Row(105, 33).When(F(52)).When(S(53), Ge(-4620)).Fight(14, 67).Pauses(3000, 1000).DefeatPause().FadeOut().To(106).Y(288).Scroll(-6918).P().s,
    Row(106, 18).FadeIn().s,
    Row(108, 3).When(Ge(-5908)).FadeOut().To(61).s,
    Row(61, 52).When(F(39)).When(F(55)).Pauses(3000).FadeIn().FadeOut().To(109).Y(288).Scroll(-384).s,
    Row(109, 27).FadeIn().FadeOut().s,
    Row(112, 15).When(NotF(68)).When(NotF(67)).s,
    Row(123, 49).When(NotF(69)).When(Ge(-5276), S(59)).s,
    Row(134, 8).When(Le(-2720)).Seen(15).s,
    Row(141, 22).Fight(15, 59).Pauses(3000, 1000).DefeatPause().FadeOut().To(135).Track(36).s,
    Row(135, 20).When(F(61)).Fight(16, 71).Ends(FIGHT_PAIR).Pauses(3000, 1000).DefeatPause().FadeIn().FadeOut().To(135).Y(288).P().Look(2).s,
    Row(123, 12).When(NotF(69)).When(F(62)).FadeOut().To(113).Y(288).Scroll(-7264).s,
    Row(113, 2).When(F(63)).FadeIn().StartRefill().StartLook(1).StartFacing(2).To(142).KeepHeight().Scroll(-64).P().s,
    Row(147, 33).When(NotF(67)).When(Le(-6264), S(65)).Fight(17, 47).Pauses(3000, 1000).DefeatPause().FadeOut().To(123).Y(288).Scroll(-4532).Look(2).s,
    Row(123, 1).When(NotF(69)).When(F(65)).FadeIn().StartRefill().StartLook(2).StartFacing(2).s,
    Row(147, 43).When(NotF(67)).When(F(65)).Fight(18, 72, 2).Pauses(3000, 1000, 3000).DefeatPause().FadeOut().s,
    Row(112, 13).When(NotF(68)).When(F(67)).FadeIn().s,
    Row(123, 12).When(NotF(69)).When(F(68)).When(Ge(-4244)).s,
    Row(140, 35).When(NotF(75)).When(F(69)).When(NotF(70)).When(Le(-5624)).s,
    Row(160, 17).Fight(19, 75).Pauses(3000, 1000).DefeatPause().To(161).Y(288).Scroll(-64).P().s,
    Row(161, 9).FadeOut().To(162).Y(288).Scroll(-64).P().s,
    Row(162, 29).FadeIn().To(161).Y(288).Scroll(-664).P().s,
    Row(161, 23).When(F(72)).Fight(20, 82, 1).Pauses(3000, 1000).DefeatPause().FadeIn().FadeOut().To(140).Y(224).Scroll(-6572).P().s,
    Row(140, 50).When(NotF(75)).When(NotF(69), F(70)).When(F(74)).FadeIn().Ending().P().s,
};
// clang-format on

constexpr BossTrack kBossTracks[3] = {
    {"DATA/AE00799.xml", 1002, 131500u},
    {"DATA/AE00896.xml", 1003, 170000u},
    {"DATA/AE00822.xml", 1001, 111000u},
};

}  // namespace

// Out-of-range k falls back to row 22, the empty row, instead of reading past kScenes; e.g.
// SceneAt(-1) and SceneAt(76) both return it.
const SceneInfo& SceneAt(int32_t k) {
    if (k < 0 || k >= SCENE_COUNT) k = SCENE_NONE;
    return kScenes[k];
}

bool SceneExists(int32_t k) {
    return k >= 0 && k < SCENE_COUNT && kScenes[k].map != SCENE_NO_MAP;
}

// out must hold SCENE_PAUSES_MAX entries. The first 3000 is dropped only in a fight row and the
// first 1000 only with defeatPause; e.g. scene 67 lists {3000, 1000, 3000}, loses the first two
// and returns 1 with out {3000}, while scene 38 (Seen, no fight) keeps its {1000}.
int32_t SceneStagedPauses(int32_t k, int16_t* out) {
    const SceneInfo& s = SceneAt(k);
    bool introTaken = s.bossRow == SCENE_NO_ROW;
    bool defeatTaken = !s.defeatPause;
    int32_t n = 0;
    for (int i = 0; i < s.pauseCount; ++i) {
        // Only the first match is the fight's own; a later 3000 falls through and is kept.
        if (!introTaken && s.pauses[i] == 3000) {
            introTaken = true;
            continue;
        }
        if (!defeatTaken && s.pauses[i] == 1000) {
            defeatTaken = true;
            continue;
        }
        out[n++] = s.pauses[i];
    }
    return n;
}

// Scenes 31, 33, 41 and 42 are all fade-in rows, so these early returns replace the 255 the
// general rule would give them.
int32_t SceneCountAtStart(int32_t k) {
    if (k == 31 || k == 33) return 254;
    if (k == 41 || k == 42) return 0;
    // Only an opening fade-in reads the start value; the opening's narration counts from 0.
    return SceneAt(k).fadeIn ? 255 : 0;
}

// A track outside 0-2 falls back to track 0 rather than reading past the three entries, so -1 or 3
// both give kBossTracks[0].
const BossTrack& BossTrackOf(int32_t track) {
    return kBossTracks[track >= 0 && track < 3 ? track : 0];
}
