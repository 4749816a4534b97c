// Row 4: the armoured lord. Close by he cuts twice with his great sword; kept at a distance
// he marks the heroine's place and calls a pillar of fire up out of the ground there.
#include "core/map_state.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_rows.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "render/game_textures.h"
#include "render/quad.h"
#include "sound/music.h"

namespace {

// Runs row 4's boss with two attacks chosen by moveTimer during the approach: a melee in state 2
// when she is close, or a fire pillar in state 5 when enough frames have passed. The melee uses
// picture 0; the pillar uses pictures 1 to 3, which BossDraw04 draws after the shared drawing. All
// frame counts go through BossTime for the body.
enum : int32_t { UNIT = 4 };

const BossCell kWalk[4] = {{0, 0, 128, 128}, {128, 0, 128, 128}, {0, 0, 128, 128}, {256, 0, 128, 128}};
const BossCell kWindUp = {384, 0, 128, 128};
const BossCell kStrikeDown = {0, 128, 128, 128};
const BossCell kStrikeUp = {128, 128, 128, 128};
const BossCell kCast = {256, 128, 128, 128};
const BossCell kSlash = {128, 256, 256, 192};
const BossCell kPillar = {384, 256, 64, 192};
const BossCell kBlast = {448, 256, 64, 64};
const BossCell kMarker = {448, 320, 64, 64};

void Melee(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    const int32_t s1 = BossTime(UNIT, body, 10), s2 = BossTime(UNIT, body, 20);
    const int32_t len = 5;
    // Normal frames: the downward cut runs t 10 to 14 and the upward one 20 to 24; before and
    // between them the wind-up pose shows, after 24 the stand, and at 70 the attack ends.
    const bool first = t >= s1 && t < s1 + len, second = t >= s2 && t < s2 + len;
    if (first || second) {
        if (t == s1 || t == s2) PlayEffect(BOSS_SOUND_SWING);
        BossShowCell(a, UNIT, first ? kStrikeDown : kStrikeUp);
        BossPicture(a, UNIT, 0, 256, 192, 200, kSlash, BossFrontX(a, 256, -24), a->hitRect.bottom - 192,
                    true);
        return;
    }
    a->effectOn[0] = 0;
    BossShowCell(a, UNIT, t < s2 + len ? kWindUp : kWalk[0]);
    if (t >= BossTime(UNIT, body, 70)) BossEndAttack(a);
}

// The pillar: effectX[1] is the marked world x (the marker's centre).
void Pillar(Actor* a, int32_t body) {
    const int32_t t = a->effectTimer[0];
    a->effectTimer[0] = t + 1;
    BossShowCell(a, UNIT, t < BossTime(UNIT, body, 15) ? kWindUp : kCast);
    const int32_t mark = BossTime(UNIT, body, 15), warnFrom = BossTime(UNIT, body, 20);
    const int32_t blast = BossTime(UNIT, body, 60), rise = blast + 5, riseEnd = blast + 10;
    if (t == mark) {
        a->effectX[1] = (Hero.hitRect.left + Hero.hitRect.right) * 0.5f - ScrollX;
        PlayEffect(BOSS_SOUND_MARK);
    }
    // The mark is stored less ScrollX and has it added back each frame, so it keeps its place in
    // the map while the screen scrolls; the - 32 centres the 64-wide pictures on it.
    const float x = a->effectX[1] + ScrollX - 32;
    const float ground = a->hitRect.bottom - 64;
    // Normal frames: marker 20 to 59, blast 60 to 64, pillar 65 to 69, end at 110; only the blast
    // and the pillar are tested against her below, so the marker never hurts.
    if (t >= warnFrom && t < blast) {
        BossPicture(a, UNIT, 1, 64, 64, 200, kMarker, x, ground, true);
    } else {
        a->effectOn[1] = 0;
    }
    if (t == blast) PlayEffect(BOSS_SOUND_SLASH);
    if (t >= blast && t < rise) {
        BossPicture(a, UNIT, 2, 64, 64, 200, kBlast, x, ground, true);
    } else {
        a->effectOn[2] = 0;
    }
    if (t >= rise && t < riseEnd) {
        BossPicture(a, UNIT, 3, 64, 192, 200, kPillar, x, 160, true);
    } else {
        a->effectOn[3] = 0;
    }
    if (a->effectOn[2]) BossHarmWith(a, &a->effect[2]);
    if (a->effectOn[3]) BossHarmWith(a, &a->effect[3]);
    if (t >= BossTime(UNIT, body, 110)) BossEndAttack(a);
}

}  // namespace

void BossBody04(Actor* a, int32_t body) {
    if (BossSharedStates(a, UNIT, body)) return;
    if (a->state == BOSS_ATTACK) {
        Melee(a, body);
        return;
    }
    if (a->state == BOSS_SPECIAL) {
        Pillar(a, body);
        return;
    }
    BossPicturesOff(a);
    BossApproach(a, UNIT, 2, STEP_PLAIN, kWalk, 4, 40);
    a->moveTimer += 1;
    // Both tests read the same counter: on Normal she must be within 128 pixels once it passes 30,
    // otherwise the pillar starts once it passes 60 whatever her distance.
    if (BossHeroWithin(a, 128) && a->moveTimer > BossTime(UNIT, body, 30)) {
        a->moveTimer = 0;
        BossBeginAttack(a, BOSS_ATTACK);
    } else if (a->moveTimer > BossTime(UNIT, body, 60)) {
        a->moveTimer = 0;
        BossBeginAttack(a, BOSS_SPECIAL);
    }
}

void BossDraw04(Actor* a) {
    DrawBossShared(UNIT, a);
    if (a->life == LIFE_INACTIVE) return;
    TextureSlot* sheet = &g_BossSheets[kBossSpawn[UNIT].sheet];
    for (int k = 1; k < 4; ++k)
        if (a->effectOn[k]) DrawQuad(sheet, &a->effect[k]);
}
