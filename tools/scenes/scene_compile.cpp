#include "tools/scenes/scene_compile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "tools/text/text_convert.h"

namespace {

enum : int {
    FACE_LAST = 89,
    LINES_MAX = 5,
    NARRATION_LINES_MAX = 3,
    TEXT_BYTES = 300,
    NARRATION_WIDTH = 540
};
const char kSceneIndent[] = "\t\t\t ";

struct Ctx {
    const std::string& file;
    std::vector<std::string>* errors;
    void Fault(int line, const std::string& what) const {
        errors->push_back(file + ":" + std::to_string(line) + ": " + what);
    }
};

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream in(s);
    std::string x;
    while (in >> x) w.push_back(x);
    return w;
}

bool ToInt(const std::string& s, int* v) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long n = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || n < -1000000 || n > 1000000) return false;
    *v = int(n);
    return true;
}

bool ToProp(const std::string& s, int* prop) {
    if (s == "boss") {
        *prop = SCENE_PROP_BOSS;
        return true;
    }
    if (s.size() == 5 && s.compare(0, 4, "slot") == 0 && s[4] >= '0' && s[4] <= '9') {
        *prop = s[4] - '0';
        return true;
    }
    return false;
}

bool ToSide(const std::string& s, int* dir) {
    if (s == "left")
        *dir = -1;
    else if (s == "right")
        *dir = 1;
    else
        return false;
    return true;
}

std::string ToSjis(const std::string& utf8, bool* ok) {
    std::string out, why;
    int bad = 0;
    *ok = ConvertContentText(utf8, true, &out, &bad, &why);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

SceneStep Step(uint8_t kind, int prop = -1, int a = 0, int b = 0, int c = 0) {
    SceneStep s{};
    s.kind = kind;
    s.prop = int8_t(prop);
    s.a = a;
    s.b = b;
    s.c = c;
    return s;
}

// One staging line; appends its steps. `fights` and `pauses` collect what the table checks.
void Staging(const Ctx& ctx, int line, const std::string& body, const SceneInfo& s, CompiledScene* out,
             int* fights, std::vector<int>* pauses) {
    std::string text = body;
    const size_t hash = text.find('#');
    if (hash != std::string::npos) text.resize(hash);
    const std::vector<std::string> w = Words(text.substr(1));
    if (w.empty()) {
        ctx.Fault(line, "a staging line without a word");
        return;
    }
    const std::string& word = w[0];
    auto wrong = [&](const char* usage) { ctx.Fault(line, std::string("usage: ") + usage); };
    int prop = 0, dir = 0, a = 0, b = 0, c = -1;
    if (word == "pan") {
        if (w.size() != 3 || !ToSide(w[1], &dir) || !ToInt(w[2], &a) || a > 0)
            return wrong("!pan left|right SCROLL (SCROLL <= 0)");
        out->steps.push_back(Step(STEP_PAN, -1, dir, a));
    } else if (word == "walk") {
        int cells = 3;
        if (w.size() < 3 || w.size() > 4 || !ToProp(w[1], &prop) || !ToSide(w[2], &dir) ||
            (w.size() == 4 && (!ToInt(w[3], &cells) || (cells != 2 && cells != 3))))
            return wrong("!walk PROP left|right [2|3]");
        out->steps.push_back(Step(STEP_WALK, prop, dir, cells));
    } else if (word == "approach") {
        if (w.size() != 2 || !ToProp(w[1], &prop)) return wrong("!approach PROP");
        out->steps.push_back(Step(STEP_APPROACH, prop));
    } else if (word == "place") {
        if (w.size() < 4 || w.size() > 5 || !ToProp(w[1], &prop) || !ToInt(w[2], &a) || !ToInt(w[3], &b) ||
            (w.size() == 5 && (!ToInt(w[4], &c) || c < 0 || c > 63)))
            return wrong("!place PROP X Y [CELL 0-63]");
        out->steps.push_back(Step(STEP_PLACE, prop, a, b, c));
    } else if (word == "hide") {
        if (w.size() != 2 || !ToProp(w[1], &prop)) return wrong("!hide PROP");
        out->steps.push_back(Step(STEP_HIDE, prop));
    } else if (word == "wait") {
        if (w.size() != 2 || !ToInt(w[1], &a) || a < 1 || a > 3600) return wrong("!wait FRAMES (1-3600)");
        out->steps.push_back(Step(STEP_WAIT, -1, a));
    } else if (word == "pause") {
        if (w.size() != 2 || !ToInt(w[1], &a) || a < 1 || a > 10000) return wrong("!pause MS (1-10000)");
        out->steps.push_back(Step(STEP_PAUSE, -1, a));
        pauses->push_back(a);
    } else if (word == "fadeout" || word == "fadein") {
        if (w.size() != 1) return wrong("!fadeout / !fadein");
        out->steps.push_back(Step(word == "fadeout" ? STEP_FADE_OUT : STEP_FADE_IN));
    } else if (word == "sound") {
        b = 1;
        if (w.size() < 2 || w.size() > 3 || !ToInt(w[1], &a) || a < 0 || a > 49 ||
            (w.size() == 3 && (!ToInt(w[2], &b) || b < 1 || b > 600)))
            return wrong("!sound SLOT [FRAMES] (slot 0-49, 1-600 frames)");
        out->steps.push_back(Step(STEP_SOUND, -1, a, b));
    } else if (word == "pose") {
        if (w.size() != 3 || !ToProp(w[1], &prop) || prop == SCENE_PROP_BOSS || !ToInt(w[2], &a) || a < 0 ||
            a > 63)
            return wrong("!pose slotN CELL (0-63)");
        out->steps.push_back(Step(STEP_POSE, prop, a));
    } else if (word == "look") {
        if (w.size() != 2 || !ToInt(w[1], &a) || a < 0 || a > 2) return wrong("!look 0|1|2");
        out->steps.push_back(Step(STEP_LOOK, -1, a));
    } else if (word == "fight") {
        if (w.size() != 1) return wrong("!fight");
        *fights += 1;
        if (s.bossRow == SCENE_NO_ROW) {
            ctx.Fault(line, "this scene has no fight");
            return;
        }
        out->steps.push_back(Step(STEP_BOSS_INTRO));
        out->steps.push_back(Step(STEP_BOSS_FIGHT));
    } else {
        ctx.Fault(line, "unknown staging word '" + word + "'");
    }
    if (prop == SCENE_PROP_BOSS && s.propRow == SCENE_NO_ROW) ctx.Fault(line, "this scene has no boss");
}

struct Pending {
    bool open = false;
    bool narration = false;
    int face = 0;
    int line = 0;
    std::string label;
    std::vector<std::string> lines;
    std::vector<int> lineNumbers;
};

}  // namespace

bool CompileScene(int32_t k, const std::string& file, const std::string& text, const LineMeasure& measure,
                  int maxWidth, CompiledScene* out, std::vector<std::string>* errors) {
    const size_t before = errors->size();
    Ctx ctx{file, errors};
    *out = CompiledScene{};
    if (!SceneExists(k)) {
        ctx.Fault(1, "there is no scene " + std::to_string(k));
        return false;
    }
    const SceneInfo& s = SceneAt(k);
    if (s.fadeIn) out->steps.push_back(Step(STEP_FADE_IN));
    int fights = 0, narrations = 0, lines = 0, lineNo = 0;
    std::vector<int> pauses;
    Pending rec;

    auto close = [&]() {
        if (!rec.open) return;
        rec.open = false;
        const int most = rec.narration ? NARRATION_LINES_MAX : LINES_MAX;
        if (rec.lines.empty() || int(rec.lines.size()) > most) {
            ctx.Fault(rec.line, "a record holds 1 to " + std::to_string(most) + " text lines, this one " +
                                    std::to_string(rec.lines.size()));
        }
        std::string utf8 = rec.narration ? "" : rec.label + "\n";
        for (size_t i = 0; i < rec.lines.size(); ++i) {
            if (rec.narration)
                utf8 += (i ? "\n" : "") + rec.lines[i];
            else
                utf8 += std::string(kSceneIndent) + rec.lines[i] + (i + 1 < rec.lines.size() ? "\n" : "");
            // Narration is drawn on the black screen from x 100 at the farthest, so it has the
            // screen's 540 pixels right of that, never more than the box's width.
            const int most = rec.narration && maxWidth > NARRATION_WIDTH ? NARRATION_WIDTH : maxWidth;
            const int width = measure(std::string(rec.narration ? "" : " ") + rec.lines[i]);
            if (width > most) {
                ctx.Fault(rec.lineNumbers[i], "the line is " + std::to_string(width) + " pixels wide; " +
                                                  (rec.narration ? "the screen" : "the box") + " holds " +
                                                  std::to_string(most));
            }
        }
        bool ok = true;
        std::string sjis = ToSjis(utf8, &ok);
        if (!ok) ctx.Fault(rec.line, "a character Shift_JIS cannot hold, or a control character");
        if (sjis.size() + 1 > TEXT_BYTES)
            ctx.Fault(rec.line, "the record is longer than the box's 299 bytes");
        const int index = int(out->records.size());
        out->records.push_back({rec.face, sjis});
        out->steps.push_back(Step(rec.narration ? STEP_NARRATION : STEP_LINE, -1, index));
        (rec.narration ? narrations : lines) += 1;
    };

    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (lineNo == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
        if (raw.empty() || raw[0] == '#') {
            if (raw.empty()) close();
            continue;
        }
        if (raw[0] == '@') {
            close();
            rec = Pending{};
            rec.open = true;
            rec.line = lineNo;
            const std::string head = raw.substr(1);
            const size_t space = head.find(' ');
            const std::string first = head.substr(0, space);
            if (first == "narration") {
                rec.narration = true;
                rec.face = -1;
                if (k != SCENE_OPENING) ctx.Fault(lineNo, "only the opening has narration");
            } else if (!ToInt(first, &rec.face) || rec.face < 0 || rec.face > FACE_LAST) {
                ctx.Fault(lineNo, "the face must be a cell 0-89, not '" + first + "'");
                rec.face = 0;
            }
            if (space != std::string::npos) {
                rec.label = head.substr(space + 1);
                while (!rec.label.empty() && rec.label.back() == ' ') rec.label.pop_back();
            }
            continue;
        }
        if (raw[0] == '!') {
            close();
            Staging(ctx, lineNo, raw, s, out, &fights, &pauses);
            continue;
        }
        if (!rec.open) {
            ctx.Fault(lineNo, "text outside a record (a record starts with '@FACE LABEL')");
            continue;
        }
        rec.lines.push_back(raw);
        rec.lineNumbers.push_back(lineNo);
    }
    close();
    const int wantNarrations = s.narrations;
    if (lines != s.records || narrations != wantNarrations) {
        std::string want = std::to_string(s.records) + " records";
        if (wantNarrations) want += " and " + std::to_string(wantNarrations) + " narrations";
        ctx.Fault(lineNo, "the scene table gives " + want + "; the file has " + std::to_string(lines) +
                              (wantNarrations ? " and " + std::to_string(narrations) + " narrations" : ""));
    }
    const bool fightScene = s.bossRow != SCENE_NO_ROW;
    if (fightScene && fights != 1)
        ctx.Fault(lineNo, "a fight scene has exactly one !fight, this one " + std::to_string(fights));
    int16_t staged[SCENE_PAUSES_MAX];
    const int n = SceneStagedPauses(k, staged);
    std::vector<int> want(staged, staged + n);
    if (pauses != want) {
        std::string list;
        for (int p : want) list += (list.empty() ? "" : ", ") + std::to_string(p);
        ctx.Fault(lineNo, "the scene's own pauses are [" + list + "] in this order, written as !pause MS");
    }
    if (k == SCENE_OPENING) {
        // The narration comes first, all fourteen screens in a row.
        for (size_t i = 0; i < out->steps.size() && i < size_t(wantNarrations); ++i) {
            if (out->steps[i].kind != STEP_NARRATION) {
                ctx.Fault(1, "the opening starts with its fourteen narrations");
                break;
            }
        }
    }
    if (s.fadeOut) out->steps.push_back(Step(STEP_FADE_OUT));
    out->steps.push_back(Step(STEP_FINAL));
    return errors->size() == before;
}

CompiledScene StandInScene(int32_t k) {
    CompiledScene out;
    if (!SceneExists(k)) return out;
    const SceneInfo& s = SceneAt(k);
    bool ok = true;
    const std::string dots = ToSjis("……", &ok);
    if (s.fadeIn) out.steps.push_back(Step(STEP_FADE_IN));
    for (int i = 0; i < s.narrations; ++i) {
        out.steps.push_back(Step(STEP_NARRATION, -1, int(out.records.size())));
        out.records.push_back({-1, dots});
    }
    int16_t staged[SCENE_PAUSES_MAX];
    const int n = SceneStagedPauses(k, staged);
    for (int i = 0; i < n; ++i) out.steps.push_back(Step(STEP_PAUSE, -1, staged[i]));
    for (int i = 0; i < s.records; ++i) {
        if (s.bossRow != SCENE_NO_ROW && i == s.records / 2) {
            out.steps.push_back(Step(STEP_BOSS_INTRO));
            out.steps.push_back(Step(STEP_BOSS_FIGHT));
        }
        out.steps.push_back(Step(STEP_LINE, -1, int(out.records.size())));
        out.records.push_back({0, "\n" + std::string(kSceneIndent) + dots});
    }
    if (s.fadeOut) out.steps.push_back(Step(STEP_FADE_OUT));
    out.steps.push_back(Step(STEP_FINAL));
    return out;
}

namespace {
std::string CString(const std::string& bytes) {
    std::string out = "\"";
    char buf[8];
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F || c == '?') {
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}
}  // namespace

std::string EmitScenes(const std::vector<CompiledScene>& scenes) {
    std::ostringstream o;
    o << "// Made by mkscenes from content/story/scenes; do not edit.\n#include \"story/scene_script.h\"\n\n";
    for (size_t k = 0; k < scenes.size(); ++k) {
        const CompiledScene& c = scenes[k];
        if (c.steps.empty()) continue;
        o << "static const SceneStep kSteps" << k << "[] = {\n";
        for (const SceneStep& s : c.steps)
            o << "    {" << int(s.kind) << ", " << int(s.prop) << ", " << s.a << ", " << s.b << ", " << s.c
              << "},\n";
        o << "};\n";
        if (!c.records.empty()) {
            o << "static const SceneRecord kRecords" << k << "[] = {\n";
            for (const CompiledRecord& r : c.records)
                o << "    {" << r.face << ", " << CString(r.sjis) << "},\n";
            o << "};\n";
        }
    }
    o << "\nconst SceneScript kCompiledScenes[SCENE_COUNT] = {\n";
    for (size_t k = 0; k < size_t(SCENE_COUNT); ++k) {
        const CompiledScene* c = k < scenes.size() ? &scenes[k] : nullptr;
        if (!c || c->steps.empty()) {
            o << "    {nullptr, 0, nullptr, 0},\n";
            continue;
        }
        o << "    {kSteps" << k << ", " << c->steps.size() << ", "
          << (c->records.empty() ? std::string("nullptr") : "kRecords" + std::to_string(k)) << ", "
          << c->records.size() << "},\n";
    }
    o << "};\n";
    return o.str();
}
