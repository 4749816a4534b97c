// The shared boss drawing, the fight's hit-point readout and the defeated pose.
#include "core/panel.h"
#include "enemies/boss_machine.h"
#include "enemies/boss_records.h"
#include "enemies/boss_rows.h"
#include "enemies/bosses.h"
#include "enemies/enemies.h"
#include "render/game_textures.h"
#include "render/numbers.h"
#include "render/quad.h"

void DrawBossShared(int32_t unit, Actor* a) {
    // An inactive boss draws nothing, not even its damage number.
    if (a->life == LIFE_INACTIVE) return;
    TextureSlot* sheet = &g_BossSheets[kBossSpawn[unit].sheet];
    // The body is rebuilt from this frame's hit rectangle first, so the picture follows any move
    // the update made.
    BossBodyFromRect(a, unit);
    DrawQuad(sheet, &a->body);
    if (a->effectOn[0]) DrawQuad(sheet, &a->effect[0]);
    if (a->hitTimer > 0 && a->life == LIFE_ALIVE)
        DrawDamageNumber(a->lastDamage, a->hitRect.left, a->hitRect.top);
}

void DrawBoss(int32_t row) {
    if (row < 0 || row >= BOSS_ROWS) return;
    // Row 16 is two records: unit 15 is drawn first, then BOSS_CORE over it.
    if (row == 16) {
        kBossHooks[15].draw(BossRecord(15));
        kBossHooks[BOSS_CORE].draw(BossRecord(BOSS_CORE));
        return;
    }
    kBossHooks[row].draw(BossRecord(row));
}

void DrawBossReadout(int32_t row) {
    const Actor* a = BossOf(row);
    if (!a) return;
    StatusPanelRecord& p = StatusPanel;
    DrawPanelNumber(a->hp, 315, 390);
    // The slash glyph is one 1/32-wide cell of the panel sheet. It goes at x 405, between the hit
    // points at 315 and the maximum at 437.
    SetQuadUV(&p.glyph, PANEL_SLASH_CELL / 32.0f, (PANEL_SLASH_CELL + 1) / 32.0f, PANEL_DIGIT_ROW_V,
              PANEL_DIGIT_ROW_V + 1 / 32.0f);
    PlaceQuad(&p.glyph, 405, 390);
    DrawQuad(&g_PanelSheet, &p.glyph);
    DrawPanelNumber(a->maxHp, 437, 390);
}

void ShowBossDefeated(int32_t row) {
    Actor* a = BossOf(row);
    if (!a) return;
    const int32_t unit = row;
    BossPicturesOff(a);
    // Resetting the colour to white removes any red hurt tint before the defeated cell shows.
    SetQuadColor(&a->body, 255, 255, 255);
    BossShowCell(a, unit, kBossPoses[unit].defeated);
}
