// The bombs of rows 18 and 20: thrown in a fan, they bounce about the hall until they touch
// the heroine, then burst in a blast that grows about its centre and takes other bombs with
// it. Thirty parts per boss; how many the game level lets it throw is BombLimit's.
#include "enemies/boss_bombs.h"

#include "core/grid.h"
#include "core/map_state.h"
#include "enemies/boss_late_kit.h"
#include "enemies/boss_machine.h"
#include "enemies/enemies.h"
#include "player/hero.h"
#include "render/quad.h"
#include "sound/music.h"

namespace {

enum : int32_t {
    SOUND_BLAST = 1,
    SPIN_UNTIL = 8,  // a blast is drawn spinning while its counter is below this
    SPIN_STEP = 30,  // degrees per step of the spin counter
};

const float kBombSize = 32;
const float kBlastGrowth = 38.4f;  // width per counter step
const float kBlastHeight = 8;      // height per counter step
const float kDrop = 32;

void PlaceBomb(BombPart* b) {
    PlaceQuad(&b->quad, b->x + ScrollX, b->y);
}

// A flying bomb moves along x, then y, bouncing off solid tiles and the top of the screen;
// touching her it starts to explode, dropping 32 pixels.
void FlyBomb(BombPart* b) {
    ResizeQuad(&b->quad, kBombSize, kBombSize, 255);
    b->x += b->vx;
    PlaceBomb(b);
    if (QuadTouchesSolid(&b->quad) || b->y < 0) {
        b->x -= b->vx;
        b->vx = -b->vx;
    }
    b->y += b->vy;
    PlaceBomb(b);
    // The top turns it back too, or a bomb thrown upwards would be lost above the screen.
    if (QuadTouchesSolid(&b->quad) || b->y < 0) {
        b->y -= b->vy;
        b->vy = -b->vy;
    }
    PlaceBomb(b);
    if (QuadOverlapsRect(&b->quad, Hero.hitRect)) {
        b->counter = 1;
        b->y += kDrop;
    }
}

// The blast widens by 38.4 pixels a frame about its centre and rises from where it fell;
// flying bombs it overlaps are caught and leave play on their next turn.
void ExplodeBomb(BombBoss* r, int32_t k) {
    BombPart* b = &r->bombs[k];
    const float w = static_cast<float>(b->counter) * kBlastGrowth;
    const float h = static_cast<float>(b->counter) * kBlastHeight;
    if (b->counter == 1) b->x += kBombSize * 0.5f;  // the blast's centre is the bomb's
    b->x -= kBlastGrowth * 0.5f;
    ResizeQuad(&b->quad, w, h, 255);
    PlaceQuad(&b->quad, b->x + ScrollX, b->y + kBombSize - h);
    b->spinning = b->counter < SPIN_UNTIL ? 1 : 0;
    if (b->spinning) PlayEffect(SOUND_BLAST);
    for (int32_t j = 0; j < BOSS_BOMBS; ++j) {
        BombPart* o = &r->bombs[j];
        if (j != k && o->inPlay && o->counter == 0 && QuadsOverlap(&b->quad, &o->quad))
            o->counter = BOMB_CAUGHT;
    }
    b->counter += 1;
    if (b->counter >= BOMB_BLAST_END) b->inPlay = 0;
}

}  // namespace

int32_t BombLimit(int32_t body) {
    if (body == BODY_EASY) return 5;
    if (body == BODY_EXCITED) return BOSS_BOMBS;
    return BOMB_THROW;
}

void ResetBombs(BombBoss* r) {
    for (BombPart& b : r->bombs) {
        b = BombPart{};
        InitQuad(&b.quad, kBombSize, kBombSize, 255);
    }
    r->canThrow = 0;
    r->throwClock = 0;
    r->spinAngle = 0;
}

void RunBombs(BombBoss* r, int32_t unit, int32_t body) {
    (void)unit;
    const int32_t limit = BombLimit(body);
    r->canThrow = 0;
    r->throwClock += 1;
    bool exploding = false;
    for (int32_t k = 0; k < BOSS_BOMBS; ++k) {
        BombPart* b = &r->bombs[k];
        if (!b->inPlay) {
            if (k < limit) r->canThrow = 1;
            continue;
        }
        if (b->counter == BOMB_CAUGHT) {
            b->inPlay = 0;
            b->counter = 0;
            b->y += kDrop;
        } else if (b->counter == 0) {
            FlyBomb(b);
        } else {
            exploding = true;
            ExplodeBomb(r, k);
        }
    }
    if (exploding) r->spinAngle = (r->spinAngle + 1) % 360;
    for (BombPart& b : r->bombs) {
        if (b.inPlay && Hero.hitTimer == 0 && QuadOverlapsRect(&b.quad, Hero.hitRect))
            EnemyHitsHero(&Hero, &r->a, b.vx > 0 ? FACING_RIGHT : FACING_LEFT);
    }
}

void ThrowBombs(BombBoss* r, int32_t body) {
    const int32_t limit = BombLimit(body);
    const int32_t count = limit > BOMB_THROW ? limit : BOMB_THROW;
    const Actor* a = &r->a;
    for (int32_t k = 0; k < count; ++k) {
        BombPart* b = &r->bombs[k];
        if (b->inPlay) continue;
        // Ten to a fan, symmetric about the vertical (-5..-1, 1..5 across); each further ten
        // is thrown steeper.
        const int32_t j = k % BOMB_THROW;
        float vx = static_cast<float>(j < 5 ? j - 5 : j - 4);
        float vy = -(6.0f - (vx < 0 ? -vx : vx)) - static_cast<float>(k / BOMB_THROW);
        if (vx == 0) vx = 1;
        if (vy == 0) vy = 1;
        *b = BombPart{};
        InitQuad(&b->quad, kBombSize, kBombSize, 255);
        b->inPlay = 1;
        b->x = a->x - 8;
        b->y = a->y + 8;
        b->vx = vx;
        b->vy = vy;
        PlaceBomb(b);
    }
    r->throwClock = 0;
}

void DrawBombs(const BombBoss* r, int32_t unit, BossCell bomb, BossCell blast) {
    for (const BombPart& b : r->bombs) {
        if (!b.inPlay) continue;
        SpriteQuad q = b.quad;
        const bool flying = b.counter <= 0;
        const BossCell& c = flying ? bomb : blast;
        BossCellUV(&q, unit, FACING_RIGHT, c.x, c.y, c.w, c.h);
        if (!flying && b.spinning) {
            DrawQuadRotated(BossSheet(unit), &q, static_cast<float>((r->spinAngle * SPIN_STEP) % 360));
        } else {
            DrawQuad(BossSheet(unit), &q);
        }
    }
}

void RunBombThrow(Actor* a, BombBoss* r, int32_t unit, int32_t body, BossCell pose) {
    const int32_t t = a->effectTimer[0];
    BossShowCell(a, unit, pose);
    if (t >= 5 && t < 10) ThrowBombs(r, body);
    a->effectTimer[0] = t + 1;
    if (a->effectTimer[0] >= BossTime(unit, body, 60)) BossEndAttack(a);
}
