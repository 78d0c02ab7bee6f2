/*
 * Drives ParticleSystem through its public calls and checks what comes out: particle counts, log
 * lines, and the quads handed to a renderer. Tests mostly follow one path: build a system from a
 * file or a preset, advance it with step in frames of 1/60 s, then let drawTree visit the node
 * tree and turn the recorded vertices into centres, sides and colours. The fixture supplies the
 * shared state: a temporary asset folder, a null platform of 1024 by 768 installed in the
 * Director, and the list of logged texts. The platform has to be installed before a system is
 * created and must outlive the Director. Only the last test lets the Director's main loop do the
 * updating.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Events.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/time/Director.h"
#include "tests/engine/TestPng.h"

namespace zv {
// Readable failures.
void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print. The int casts make the channels come out as numbers; a byte-sized
// channel would otherwise be written as a character.
void PrintTo(const Color3B& c, std::ostream* os) { *os << "#" << int(c.r) << "," << int(c.g) << "," << int(c.b); }
}  // namespace zv

namespace fs = std::filesystem;
using zv::ParticleSystem;
using zv::Vec2;

namespace {

// Expected counts below are worked out from this step: at a rate of 60 one particle is due per
// frame, and a life of half a second spans 30 frames.
constexpr float kFrame = 1.0f / 60.0f;

// Keeps what the system hands to the renderer.
class RecordingRenderer : public zv::Renderer {
public:
    [[nodiscard]] bool active() const override { return true; }
    void setDesignSize(zv::Size) override {}
    void beginFrame() override {}
    void drawQuads(const zv::ImageData* drawnImage, const zv::Vertex* vertices, size_t quadCount) override {
        ++calls;
        image = drawnImage;
        // Four vertices make one quad. A further call replaces the quads of the one before, so
        // they describe a whole tree only when calls is 1; tests that depend on a single batch
        // check that count.
        quads.assign(vertices, vertices + 4 * quadCount);
    }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    int calls = 0;
    const zv::ImageData* image = nullptr;
    std::vector<zv::Vertex> quads;
};

// One visit reduced to values a test can compare. The three vectors run in parallel: index i means
// the same particle in all of them. When nothing was drawn they are empty, calls is 0 and image is
// null.
struct Drawn {
    int calls = 0;
    // Null either when nothing was drawn or when the quads were drawn without a texture; calls
    // tells the two apart.
    const zv::ImageData* image = nullptr;
    // Per particle, in drawing order: the quad's centre and side in world
    // space, and its colour.
    std::vector<Vec2> centres;
    std::vector<float> sides;
    std::vector<zv::Color4B> colors;
};

// Visits the tree with a fresh recorder and an identity transform, so the vertices come out in the
// root's parent space, which the tests treat as world space. It does not advance time, so calling
// it again without a step in between shows the same moment.
Drawn drawTree(zv::Node& root) {
    RecordingRenderer renderer;
    zv::DrawContext context{&renderer};
    root.visit(context, zv::AffineTransform{});
    Drawn drawn;
    drawn.calls = renderer.calls;
    drawn.image = renderer.image;
    // Vertex 0 and vertex 3 of a quad are opposite corners. Their midpoint is the centre and their
    // difference in x is the side, so corners at 98 and 102 give centre 100 and side 4. The colour
    // is taken from the first corner alone.
    for (size_t q = 0; q + 3 < renderer.quads.size(); q += 4) {
        const zv::Vertex& bottomLeft = renderer.quads[q];
        const zv::Vertex& topRight = renderer.quads[q + 3];
        drawn.centres.push_back({(bottomLeft.x + topRight.x) / 2, (bottomLeft.y + topRight.y) / 2});
        drawn.sides.push_back(topRight.x - bottomLeft.x);
        drawn.colors.push_back(bottomLeft.color);
    }
    return drawn;
}

// Calls update directly, without the Director. Systems stepped this way need no running scene, and
// pausing the Director plays no part.
void step(ParticleSystem& system, int frames) {
    for (int i = 0; i < frames; ++i) system.update(kFrame);
}

// A system whose particles stand still where they are emitted, so tests can
// say exactly where each one is.
ParticleSystem* stillSystem(size_t capacity, float rate, float life) {
    ParticleSystem* system = ParticleSystem::createWithTotalParticles(capacity);
    system->setEmissionRate(rate);
    system->setLife(life);
    system->setSpeed(0);
    system->setStartSize(4);
    system->setEndSize(4);
    return system;
}

// Also listens for engine events, so a test can assert on what was logged as well as on the
// resulting system.
class ParticlesTest : public ::testing::Test, public zv::EventSink {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Unique per test and per process: builds may run the tests side by side.
        dir_ = fs::temp_directory_path() /
               (std::string("zorvia_particles_") + info->name() + "_" + std::to_string(static_cast<long>(::getpid())));
        // A folder left behind by an earlier process that had the same id is cleared first, so a
        // test for a missing file cannot find an old one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        platform_ = std::make_unique<zv::NullPlatform>(dir_.string(), zv::Size{1024, 768});
        // The Director receives a bare pointer while platform_ keeps ownership. This has to come
        // before a test creates a system, because file names are resolved against the platform's
        // folder.
        zv::Director::getInstance().setPlatform(platform_.get());
        zv::setEventSink(this);
    }

    void TearDown() override {
        // The sink is detached first, so nothing logged during the teardown reaches this object.
        // The Director goes next, while platform_ is still alive; the member itself is only
        // released with the fixture, after TearDown.
        zv::setEventSink(nullptr);
        zv::Director::destroy();
        fs::remove_all(dir_);
    }

    void onEvent(const zv::Event& event) override {
        // Other kinds of event are dropped, so the size of logs_ is the number of log lines and
        // tests can demand exactly one or none.
        if (event.type == "log") logs_.push_back(event.text("text"));
    }

    void writeFile(const std::string& name, const std::string& text) const {
        fs::create_directories((dir_ / name).parent_path());
        // Binary mode keeps line breaks as written, which matters where a test expects a line
        // number. The temporary stream closes at the end of the statement, so the text is on disk
        // before a system reads it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    void writePng(const std::string& name, int width, int height) const {
        fs::create_directories((dir_ / name).parent_path());
        // A fatal assertion returns only from the function it stands in, so a failure here ends
        // this helper and marks the test as failed, but the test body goes on.
        ASSERT_TRUE(writeTestPng((dir_ / name).string(), width, height)) << name;
    }

    static std::string plist(const std::string& entries) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
               "</dict>\n</plist>\n";
    }

    fs::path dir_;
    std::unique_ptr<zv::NullPlatform> platform_;
    std::vector<std::string> logs_;
};

// --- the particle file ---

struct NumberKeyCase {
    const char* key;
    float value;
    // Picks out the one config field that the key is expected to fill, so a single loop can both
    // write the file and check the result.
    std::function<float(const zv::ParticleConfig&)> read;
};

TEST_F(ParticlesTest, ReadsEveryKeyOfTheFile) {
    using C = const zv::ParticleConfig&;
    // A new row should use a value unlike its neighbours', so that a key read into the wrong field
    // shows up as a mismatch.
    const std::vector<NumberKeyCase> cases = {
        {"duration", 0.75f, [](C c) { return c.duration; }},
        {"emissionRate", 42, [](C c) { return c.emissionRate; }},
        {"particleLifespan", 1.5f, [](C c) { return c.life; }},
        {"particleLifespanVariance", 0.25f, [](C c) { return c.lifeVariance; }},
        {"angle", 33, [](C c) { return c.angle; }},
        {"angleVariance", 12, [](C c) { return c.angleVariance; }},
        {"speed", 120, [](C c) { return c.speed; }},
        {"speedVariance", 7, [](C c) { return c.speedVariance; }},
        {"gravityx", 3, [](C c) { return c.gravity.x; }},
        {"gravityy", -98, [](C c) { return c.gravity.y; }},
        {"sourcePositionVariancex", 11, [](C c) { return c.positionVariance.x; }},
        {"sourcePositionVariancey", 13, [](C c) { return c.positionVariance.y; }},
        {"startParticleSize", 21, [](C c) { return c.startSize; }},
        {"startParticleSizeVariance", 2, [](C c) { return c.startSizeVariance; }},
        {"finishParticleSize", 5, [](C c) { return c.endSize; }},
        {"finishParticleSizeVariance", 1.5f, [](C c) { return c.endSizeVariance; }},
        {"startColorRed", 0.1f, [](C c) { return c.startColor.r; }},
        {"startColorGreen", 0.2f, [](C c) { return c.startColor.g; }},
        {"startColorBlue", 0.3f, [](C c) { return c.startColor.b; }},
        {"startColorAlpha", 0.4f, [](C c) { return c.startColor.a; }},
        {"startColorRedVariance", 0.05f, [](C c) { return c.startColorVariance.r; }},
        {"startColorGreenVariance", 0.06f, [](C c) { return c.startColorVariance.g; }},
        {"startColorBlueVariance", 0.07f, [](C c) { return c.startColorVariance.b; }},
        {"startColorAlphaVariance", 0.08f, [](C c) { return c.startColorVariance.a; }},
        {"finishColorRed", 0.5f, [](C c) { return c.endColor.r; }},
        {"finishColorGreen", 0.6f, [](C c) { return c.endColor.g; }},
        {"finishColorBlue", 0.7f, [](C c) { return c.endColor.b; }},
        {"finishColorAlpha", 0.8f, [](C c) { return c.endColor.a; }},
        {"finishColorRedVariance", 0.01f, [](C c) { return c.endColorVariance.r; }},
        {"finishColorGreenVariance", 0.02f, [](C c) { return c.endColorVariance.g; }},
        {"finishColorBlueVariance", 0.03f, [](C c) { return c.endColorVariance.b; }},
        {"finishColorAlphaVariance", 0.04f, [](C c) { return c.endColorVariance.a; }},
    };
    // Integers are numbers too; comments may stand anywhere between elements.
    std::string entries = "<!-- every key -->\n<key>maxParticles</key><integer>321</integer>\n";
    for (const NumberKeyCase& c : cases)
        entries += std::string("<key>") + c.key + "</key>\n  <real>" + std::to_string(c.value) + "</real>\n";
    // Mixes separators and letter case on purpose: a comma with a space, then a space alone, and
    // hex digits both small and capital. All three colours have to arrive in this order.
    entries += "<key>colorPalette</key><string>#ffd23f, #6BCF63 #000000</string>\n";
    // The file spells the ampersand as an entity while the image on disk has the plain character,
    // so the texture is found only if the name is decoded first.
    entries += "<key>textureFileName</key><string>stars &amp; dots.png</string>\n";
    writePng("stars & dots.png", 32, 16);
    // The document type line lands before the XML declaration, and the reader has to pass over
    // both.
    writeFile("every.plist", "<!DOCTYPE plist>\n" + plist(entries));

    ParticleSystem* system = ParticleSystem::create("every.plist");

    ASSERT_NE(system, nullptr);
    // The streamed message is evaluated only when the check fails, that is when logs_ has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(logs_.empty()) << logs_.front();
    EXPECT_EQ(system->getTotalParticles(), 321u);
    for (const NumberKeyCase& c : cases) EXPECT_FLOAT_EQ(c.read(system->getConfig()), c.value) << c.key;
    const std::vector<zv::Color3B> palette = {{0xff, 0xd2, 0x3f}, {0x6b, 0xcf, 0x63}, {0, 0, 0}};
    EXPECT_EQ(system->getConfig().palette, palette);
    EXPECT_EQ(system->describeTexture(), "stars & dots.png");
    // 42 a second: some within ten frames.
    step(*system, 10);
    const Drawn drawn = drawTree(*system);
    ASSERT_NE(drawn.image, nullptr);
    // The test image is 32 wide, so this shows that the named file reached the renderer.
    EXPECT_EQ(drawn.image->width, 32);
}

TEST_F(ParticlesTest, KeysLeftOutKeepTheirDefaults) {
    writeFile("short.plist", plist("<key>speed</key><real>5</real>\n"));
    ParticleSystem* system = ParticleSystem::create("short.plist");
    // Compares with a default-built config instead of literals, so changing a default in the
    // struct needs no change here. The capacity is not read from the config, which is why its 100
    // is written out below.
    zv::ParticleConfig expected;
    expected.speed = 5;
    const zv::ParticleConfig& read = system->getConfig();
    EXPECT_EQ(read.duration, expected.duration);
    EXPECT_EQ(read.emissionRate, expected.emissionRate);
    EXPECT_EQ(read.life, expected.life);
    EXPECT_EQ(read.speed, 5);
    EXPECT_EQ(read.startColor, expected.startColor);
    EXPECT_EQ(read.endColorVariance, expected.endColorVariance);
    EXPECT_TRUE(read.palette.empty());
    EXPECT_EQ(system->getTotalParticles(), 100u);
    EXPECT_TRUE(system->isActive());
    EXPECT_TRUE(logs_.empty());
}

struct BadFileCase {
    const char* what;
    // Nothing: the file is not there at all.
    std::optional<std::string> text;
    // Only a part of the message. The fixed prefix with the file name is checked separately for
    // all cases.
    const char* reason;
};

TEST_F(ParticlesTest, BadFileLogsOneLineAndGivesAnEmptyStoppedSystem) {
    const std::string head = "<plist version=\"1.0\">\n<dict>\n";
    const std::string tail = "</dict>\n</plist>\n";
    auto in = [&](const std::string& entries) { return head + entries + tail; };
    const std::vector<BadFileCase> cases = {
        {"missing file", std::nullopt, "cannot read "},
        {"empty file", "", "line 1: unexpected end of file"},
        {"not xml", "speed = 5\n", "line 1: unexpected text"},
        {"no dictionary", "<plist><array/></plist>", "expected <dict>, found <array/>"},
        {"dictionary left open", head + "<key>speed</key><real>1</real>\n", "line 4: unexpected end of file"},
        {"cut inside a tag", "<plist><dict><key>spe", "unexpected end of file"},
        {"key without value", in("<key>speed</key>\n"), "expected a value for key \"speed\", found </dict>"},
        {"value without key", in("<real>1</real>\n"), "line 3: expected <key> or </dict>, found <real>"},
        {"misspelt closing tag", in("<key>speed</kee><real>1</real>\n"), "expected </key>, found </kee>"},
        {"unsupported value", in("<key>speed</key><array></array>\n"), "unsupported value <array> for key \"speed\""},
        {"unknown entity", in("<key>textureFileName</key><string>a&b.png</string>\n"), "unknown entity in <string>"},
        {"unknown key", in("<key>speed</key><real>1</real>\n<key>sped</key><real>1</real>\n"),
         "line 4: unknown key \"sped\""},
        {"key across lines", in("<key>spe\ned</key><real>1</real>\n"), "line 3: unknown key \"spe?ed\""},
        {"string for a number", in("<key>speed</key><string>5</string>\n"), "\"speed\" needs a number"},
        {"boolean for a number", in("<key>speed</key><true/>\n"), "\"speed\" needs a number"},
        {"bad number", in("<key>speed</key><real>1.2.3</real>\n"), "\"speed\" needs a number"},
        {"number too large", in("<key>speed</key><real>1e40</real>\n"), "\"speed\" is out of range"},
        {"real capacity", in("<key>maxParticles</key><real>10</real>\n"), "\"maxParticles\" needs an <integer>"},
        {"negative capacity", in("<key>maxParticles</key><integer>-3</integer>\n"),
         "\"maxParticles\" must be from 0 to"},
        {"colour in bytes", in("<key>startColorRed</key><real>255</real>\n"), "\"startColorRed\" must be from 0 to 1"},
        {"negative duration", in("<key>duration</key><real>-2</real>\n"),
         "\"duration\" must be -1 (forever) or not negative"},
        {"key twice", in("<key>speed</key><real>1</real>\n<key>speed</key><real>2</real>\n"),
         "line 4: key \"speed\" appears twice"},
        {"bad palette", in("<key>colorPalette</key><string>#ffd23f yellow</string>\n"),
         "\"colorPalette\" needs a <string> of colours"},
        {"text after the end", in("") + "<plist>", "unexpected text after </plist>"},
        {"comment left open", "<!-- " + in(""), "unterminated"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.what);
        logs_.clear();
        // A name of its own per case keeps the file of one case from being read by another; the
        // missing file has to be really absent.
        const std::string name = std::string("bad/") + c.what + ".plist";
        if (c.text) writeFile(name, *c.text);

        ParticleSystem* system = ParticleSystem::create(name);

        ASSERT_NE(system, nullptr);
        // Exactly one line: the reader stops at the first problem instead of reporting what
        // follows from it.
        ASSERT_EQ(logs_.size(), 1u);
        const std::string prefix = "cannot load particle file \"" + name + "\": ";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(logs_[0].rfind(prefix, 0), 0u) << logs_[0];
        EXPECT_NE(logs_[0].find(c.reason), std::string::npos) << logs_[0];
        // Text quoted from the file must not break the log line. The key split over two lines
        // shows it: its line break appears as a question mark in the message.
        EXPECT_EQ(logs_[0].find('\n'), std::string::npos) << logs_[0];
        EXPECT_FALSE(system->isActive());
        EXPECT_EQ(system->getTotalParticles(), 0u);
        // Even restarted it has nothing to emit or draw.
        system->resetSystem();
        step(*system, 60);
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_EQ(drawTree(*system).calls, 0);
    }
}

TEST_F(ParticlesTest, NameOutsideTheAssetFolderIsRefused) {
    // The path leaves the asset folder and comes straight back to this existing, well-formed file.
    // The refusal can therefore not be put down to a missing or broken file.
    writeFile("x.plist", plist(""));
    ParticleSystem* system = ParticleSystem::create("../" + dir_.filename().string() + "/x.plist");
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("not inside the asset folder"), std::string::npos) << logs_[0];
    EXPECT_EQ(system->getTotalParticles(), 0u);
}

TEST_F(ParticlesTest, MissingTextureDrawsPlainSquares) {
    writeFile("p.plist", plist("<key>textureFileName</key><string>nowhere.png</string>\n"));
    ParticleSystem* system = ParticleSystem::create("p.plist");
    // The texture cache names the image; the particle file itself is fine.
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("nowhere.png"), std::string::npos);
    EXPECT_EQ(logs_[0].find("particle file"), std::string::npos);
    // 600 a second over one frame of 1/60 s gives the 10 squares counted below, still in a single
    // draw call but with no image.
    system->setEmissionRate(600);
    step(*system, 1);
    const Drawn drawn = drawTree(*system);
    EXPECT_EQ(drawn.calls, 1);
    EXPECT_EQ(drawn.image, nullptr);
    EXPECT_EQ(drawn.centres.size(), 10u);
}

// --- emission and life ---

TEST_F(ParticlesTest, BurstEmitsAgesDiesAndRestartsWhereItStands) {
    // 50 particles over half a second, each living one second.
    ParticleSystem* burst = stillSystem(50, 100, 1);
    // At 100 a second, 15 frames are 0.25 s and give 25 particles; 30 frames are 0.5 s and give
    // all 50, at which point emission ends by itself.
    burst->setDuration(0.5f);
    burst->setPosition(100, 100);

    step(*burst, 15);
    EXPECT_EQ(burst->getParticleCount(), 25u);
    EXPECT_TRUE(burst->isActive());
    step(*burst, 15);
    EXPECT_EQ(burst->getParticleCount(), 50u);
    EXPECT_FALSE(burst->isActive());

    // None dies before its second is up; then they go in the order they came.
    size_t previous = burst->getParticleCount();
    // Counting goes on from the 30 frames already stepped. The first particles were born in frame
    // 1 and live 60 frames, so deaths are looked for only from frame 60. The last were born around
    // frame 30 and are gone near frame 90, which leaves some margin before 100.
    for (int frame = 31; frame <= 100; ++frame) {
        burst->update(kFrame);
        const size_t count = burst->getParticleCount();
        if (frame < 60) {
            EXPECT_EQ(count, 50u) << "frame " << frame;
        }
        // Emission has ended, so the count may stay or fall but must not rise.
        EXPECT_LE(count, previous) << "frame " << frame;
        previous = count;
    }
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_TRUE(burst->isFinished());

    // Stopped, it emits nothing and draws nothing.
    step(*burst, 120);
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_EQ(drawTree(*burst).calls, 0);

    // The system is moved before the restart, so new particles have to appear at the new place. It
    // has no parent here, so its position is also the world position, and with speed 0 the
    // comparison can be exact.
    burst->setPosition(300, 200);
    burst->resetSystem();
    EXPECT_TRUE(burst->isActive());
    step(*burst, 30);
    EXPECT_EQ(burst->getParticleCount(), 50u);
    const Drawn drawn = drawTree(*burst);
    ASSERT_EQ(drawn.centres.size(), 50u);
    for (Vec2 c : drawn.centres) EXPECT_EQ(c, Vec2(300, 200));
}

TEST_F(ParticlesTest, ResetInTheMiddleClearsTheLiveParticles) {
    ParticleSystem* burst = stillSystem(50, 100, 1);
    burst->setDuration(0.5f);
    // Twenty frames is inside the half second of emission. The restart must also rewind that
    // clock: if the old time were kept, only ten frames of emission would remain, about 17
    // particles instead of the 50 expected below.
    step(*burst, 20);
    ASSERT_GT(burst->getParticleCount(), 0u);
    burst->setPosition(40, 60);
    burst->resetSystem();
    EXPECT_EQ(burst->getParticleCount(), 0u);
    step(*burst, 30);
    EXPECT_EQ(burst->getParticleCount(), 50u);
    for (Vec2 c : drawTree(*burst).centres) EXPECT_EQ(c, Vec2(40, 60));
}

TEST_F(ParticlesTest, StoppingLetsLiveParticlesDieOut) {
    // One particle per frame, each living 30 frames.
    ParticleSystem* fountain = stillSystem(100, 60, 0.5f);
    step(*fountain, 10);
    ASSERT_EQ(fountain->getParticleCount(), 10u);
    fountain->stopSystem();
    EXPECT_FALSE(fountain->isActive());
    // Twenty frames in, the oldest particle is not yet 30 frames old, so stopping must have
    // removed none. After 31 more even the newest has outlived its half second.
    step(*fountain, 10);
    EXPECT_EQ(fountain->getParticleCount(), 10u);
    step(*fountain, 31);
    EXPECT_EQ(fountain->getParticleCount(), 0u);
    EXPECT_TRUE(fountain->isFinished());
}

struct CapacityCase {
    const char* what;
    // Builds the system when its turn in the loop comes, which also lets a case adjust a preset
    // before the run.
    std::function<ParticleSystem*()> make;
    size_t capacity;
    // Has to be long enough for the system to fill up, because the test also demands that the
    // capacity is reached.
    int frames;
};

TEST_F(ParticlesTest, NeverMoreParticlesThanTheCapacity) {
    const std::vector<CapacityCase> cases = {
        {"fast fountain", [] { return stillSystem(10, 1000, 1); }, 10, 200},
        {"explosion", [] { return ParticleSystem::createExplosion(); }, 700, 150},
        {"rain of 50",
         [] {
             ParticleSystem* rain = ParticleSystem::createRain();
             rain->setTotalParticles(50);
             return rain;
         },
         50, 600},
    };
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* system = c.make();
        EXPECT_EQ(system->getTotalParticles(), c.capacity);
        size_t most = 0;
        for (int frame = 0; frame < c.frames; ++frame) {
            system->update(kFrame);
            most = std::max(most, system->getParticleCount());
            ASSERT_LE(system->getParticleCount(), c.capacity) << "frame " << frame;
        }
        // The limit alone would also hold for a system that emits too little; this makes sure it
        // was really put to the test.
        EXPECT_EQ(most, c.capacity);
    }
}

TEST_F(ParticlesTest, FullSystemRefillsAsParticlesDie) {
    // More than 16 particles are due per frame and only 10 fit, so the system is full from the
    // first frame. Two seconds of half-second lives make several generations, and the count of 10
    // after each update means a dead particle is replaced within the same update.
    ParticleSystem* fountain = stillSystem(10, 1000, 0.5f);
    for (int frame = 0; frame < 120; ++frame) {
        fountain->update(kFrame);
        EXPECT_EQ(fountain->getParticleCount(), 10u) << "frame " << frame;
    }
}

TEST_F(ParticlesTest, SmallerCapacityDropsTheParticlesBeyondIt) {
    // 6000 a second fills all 100 places in a single frame, and a life of ten seconds keeps deaths
    // out of the counts.
    ParticleSystem* fountain = stillSystem(100, 6000, 10);
    step(*fountain, 1);
    ASSERT_EQ(fountain->getParticleCount(), 100u);
    fountain->setTotalParticles(20);
    EXPECT_EQ(fountain->getParticleCount(), 20u);
    EXPECT_EQ(drawTree(*fountain).centres.size(), 20u);
    // A capacity beyond the limit is cut down to the limit, not refused.
    fountain->setTotalParticles(zv::kMaxParticleCapacity + 1);
    EXPECT_EQ(fountain->getTotalParticles(), zv::kMaxParticleCapacity);
}

// --- space ---

TEST_F(ParticlesTest, ParticlesStayInTheParentWhenTheSystemMoves) {
    zv::Node* parent = zv::Node::create();
    parent->setPosition(100, 50);
    ParticleSystem* system = stillSystem(10, 60, 10);
    parent->addChild(system);

    step(*system, 1);
    system->setPosition(200, 0);
    step(*system, 1);
    Drawn drawn = drawTree(*parent);
    ASSERT_EQ(drawn.centres.size(), 2u);
    // The first particle was born at (0, 0) in the parent, which stands at (100, 50), and it stays
    // there although the system has moved on. The second was born at (200, 0) and shows at (300,
    // 50).
    EXPECT_EQ(drawn.centres[0], Vec2(100, 50));
    EXPECT_EQ(drawn.centres[1], Vec2(300, 50));

    // They belong to the parent's space: moving the parent takes them along.
    parent->setPosition(0, 0);
    drawn = drawTree(*parent);
    EXPECT_EQ(drawn.centres[0], Vec2(0, 0));
    EXPECT_EQ(drawn.centres[1], Vec2(200, 0));
    // The system's own scale does not reach them; the parent's does.
    system->setScale(3);
    parent->setScale(2);
    drawn = drawTree(*parent);
    // Size 4 times the parent's 2 gives 8; had the system's own 3 counted too, it would be 24. In
    // the same way the second particle's x of 200 becomes 400.
    EXPECT_NEAR(drawn.sides[0], 8, 1e-3);
    EXPECT_NEAR(drawn.centres[1].x, 400, 1e-3);
    EXPECT_NEAR(drawn.centres[1].y, 0, 1e-3);
}

TEST_F(ParticlesTest, OneBatchWithPositionSizeAndColourMovingOverTheLife) {
    // One particle is due per frame but only 10 fit, and none dies within the 31 frames, so the
    // drawing holds exactly the first ten, oldest first.
    ParticleSystem* system = stillSystem(10, 60, 1);
    system->setAngle(0);
    system->setSpeed(60);
    system->setGravity({0, -60});
    system->setStartSize(10);
    system->setEndSize(20);
    system->setStartColor({1, 0, 0, 1});
    system->setEndColor({0, 0, 1, 0});
    step(*system, 1);
    step(*system, 30);
    const Drawn drawn = drawTree(*system);
    EXPECT_EQ(drawn.calls, 1);
    ASSERT_EQ(drawn.centres.size(), 10u);
    // The first particle is halfway through its life: 30 units to the right
    // and, falling, g t^2 / 2 = 7.5 units down.
    EXPECT_NEAR(drawn.centres[0].x, 30, 0.01);
    // The wide tolerance allows for movement in steps. Over 30 frames, changing the speed after
    // each move gives -7.25 and changing it before gives -7.75, both within 0.5 of the exact -7.5.
    EXPECT_NEAR(drawn.centres[0].y, -7.5, 0.5);
    EXPECT_NEAR(drawn.sides[0], 15, 0.01);
    // Half of 255 rounds to 128 in red, blue and alpha alike. Red multiplied by alpha would be
    // near 64, so the colour has to arrive unmultiplied.
    EXPECT_NEAR(drawn.colors[0].r, 128, 1);
    EXPECT_EQ(drawn.colors[0].g, 0);
    EXPECT_NEAR(drawn.colors[0].b, 128, 1);
    EXPECT_NEAR(drawn.colors[0].a, 128, 1);
    // The node's opacity scales the particles' alpha.
    system->setOpacity(0);
    // Fully transparent means no draw call at all, not quads with alpha 0.
    EXPECT_EQ(drawTree(*system).calls, 0);
}

// --- presets ---

TEST_F(ParticlesTest, ExplosionFliesStraightOutAndIsDone) {
    zv::Node* parent = zv::Node::create();
    ParticleSystem* explosion = ParticleSystem::createExplosion();
    parent->addChild(explosion);
    explosion->setAutoRemoveOnFinish(true);
    const Vec2 centre{512, 384};
    EXPECT_EQ(explosion->getPosition(), centre);

    // Six frames are the 0.1 s in which the explosion emits all of its particles.
    step(*explosion, 6);
    EXPECT_EQ(explosion->getParticleCount(), 700u);
    EXPECT_FALSE(explosion->isActive());
    step(*explosion, 4);
    const Drawn early = drawTree(*parent);
    // Twenty frames are a third of a second, so the gain of more than 20 units asked for below
    // means an average of more than 60 units a second outward.
    step(*explosion, 20);
    const Drawn later = drawTree(*parent);
    // Nobody has died yet (life is at least one second), so the order holds.
    ASSERT_EQ(early.centres.size(), 700u);
    ASSERT_EQ(later.centres.size(), 700u);
    std::array<int, 3> leading{};
    for (size_t i = 0; i < early.centres.size(); ++i) {
        const Vec2 a = early.centres[i] - centre;
        const Vec2 b = later.centres[i] - centre;
        // Outward along a straight line from the centre: no gravity.
        EXPECT_GT(b.length(), a.length() + 20) << i;
        // The cross product divided by both lengths is the sine of the angle between the two
        // offsets, so the tolerance means the same for slow and fast particles.
        EXPECT_NEAR((a.x * b.y - a.y * b.x) / (a.length() * b.length()), 0, 1e-3) << i;
        const zv::Color4B c = later.colors[i];
        // Counts which channel is strongest: 0 red, 1 green, 2 blue. Ties go to the earlier
        // channel, so an equal grey counts as red.
        ++leading[c.r >= c.g && c.r >= c.b ? 0 : c.g >= c.b ? 1 : 2];
    }
    // Colourful: red, green and blue each lead in some particles.
    for (int n : leading) EXPECT_GT(n, 20);

    // The last particles came at 0.1 s and live at most 2 s.
    step(*explosion, 110 - 30);
    // Frame 110 is about 1.83 s, when the longest-lived particles are still there and the system
    // must not have been removed. The latest end is 2.1 s, or frame 126, so by frame 130 it must
    // have left its parent.
    EXPECT_FALSE(parent->getChildren().empty());
    step(*explosion, 20);
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(ParticlesTest, RainFallsFromTheWholeTopEdgeForEver) {
    ParticleSystem* rain = ParticleSystem::createRain();
    // The middle of the top edge of the 1024 by 768 design size set up by the fixture.
    EXPECT_EQ(rain->getPosition(), Vec2(512, 768));

    step(*rain, 60);
    const Drawn before = drawTree(*rain);
    step(*rain, 1);
    const Drawn after = drawTree(*rain);
    ASSERT_GT(before.centres.size(), 50u);
    // No drop has died yet; new ones come after the old.
    ASSERT_GE(after.centres.size(), before.centres.size());
    // Both start at the opposite end, so the first drop already replaces them.
    float left = 1024, right = 0;
    for (size_t i = 0; i < before.centres.size(); ++i) {
        EXPECT_LE(before.centres[i].y, 768) << i;
        EXPECT_LT(after.centres[i].y, before.centres[i].y) << i;
        left = std::min(left, before.centres[i].x);
        right = std::max(right, before.centres[i].x);
    }
    // In the first second drops must come within 100 units of both side edges, yet start no more
    // than about 20 units outside them.
    EXPECT_LT(left, 100);
    EXPECT_GT(right, 924);
    EXPECT_GE(left, -20);
    EXPECT_LE(right, 1044);

    // Ten minutes later it still rains.
    step(*rain, 60 * 600);
    EXPECT_TRUE(rain->isActive());
    EXPECT_GT(rain->getParticleCount(), 300u);
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    auto run = [](uint64_t seed) {
        ParticleSystem* explosion = ParticleSystem::createExplosion();
        // Zero serves here as a mark for leaving the system's own seed alone. A given seed is set
        // before the first step, so it governs all the particles.
        if (seed) explosion->setRandomSeed(seed);
        step(*explosion, 30);
        return drawTree(*explosion).centres;
    };
    const std::vector<Vec2> first = run(7);
    // Exact comparison of floats: the same seed must repeat the same draws in the same order,
    // including how many are used per particle.
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    // Left to themselves, two systems differ.
    EXPECT_NE(run(0), run(0));
}

// --- in the game: the burst file and the running scene ---

TEST_F(ParticlesTest, GameBurstIsStoppedUntilResetThenBurstsInFullAtTheNewPlace) {
    // Three steps up from tests/engine/particles_test.cpp is the project root. If the compiler was
    // given a relative path, this one is resolved against the directory the test runs in.
    const fs::path source =
        fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets/particles/right.plist";
    fs::create_directories(dir_ / "particles");
    fs::copy_file(source, dir_ / "particles/right.plist");
    // The image the burst names (the game's is built into the asset folder).
    writePng("particle_star.png", 64, 64);
    zv::Node* layer = zv::Node::create();
    ParticleSystem* burst = ParticleSystem::create("particles/right.plist");
    burst->setPosition(512, 384);
    layer->addChild(burst, 1000);
    // Stopped before its first update, so nothing can have been emitted. The two seconds that
    // follow must stay empty until the reset.
    burst->stopSystem();

    EXPECT_TRUE(logs_.empty());
    const size_t capacity = burst->getTotalParticles();
    EXPECT_GE(capacity, 60u);
    EXPECT_LE(capacity, 150u);
    for (int frame = 0; frame < 120; ++frame) {
        burst->update(kFrame);
        ASSERT_EQ(burst->getParticleCount(), 0u) << "frame " << frame;
        ASSERT_EQ(drawTree(*layer).calls, 0) << "frame " << frame;
    }

    const std::vector<zv::Color3B> palette = {
        {0xff, 0xd2, 0x3f}, {0xff, 0x6b, 0x5b}, {0x6b, 0xcf, 0x63}, {255, 255, 255}};
    // The second round restarts a system that has already finished once. As the loop below runs
    // until no particle is left, distances in the second round are not mixed with particles from
    // the first place.
    for (const Vec2 place : {Vec2(400, 300), Vec2(700, 500)}) {
        burst->setPosition(place);
        burst->resetSystem();
        float farthest = 0;
        int frames = 0;
        // The bound of 600 ends the loop if the burst never finishes; the check on frames then
        // reports it.
        for (; !burst->isFinished() && frames < 600; ++frames) {
            burst->update(kFrame);
            const Drawn drawn = drawTree(*layer);
            std::array<int, 4> shown{};
            for (size_t i = 0; i < drawn.centres.size(); ++i) {
                farthest = std::max(farthest, drawn.centres[i].distance(place));
                const zv::Color4B c = drawn.colors[i];
                // The tolerance of 12 per channel holds over the particle's whole life, not just
                // at birth. The four palette colours lie much further apart than that, so at most
                // one of them can match.
                const auto near = std::find_if(palette.begin(), palette.end(), [&](zv::Color3B p) {
                    return std::abs(c.r - p.r) <= 12 && std::abs(c.g - p.g) <= 12 && std::abs(c.b - p.b) <= 12;
                });
                // Must be fatal: without a match, the index below would be one past the end of
                // shown.
                ASSERT_NE(near, palette.end()) << int(c.r) << "," << int(c.g) << "," << int(c.b);
                ++shown[static_cast<size_t>(near - palette.begin())];
            }
            // The full burst shows every colour of the palette.
            if (frames == 29) {
                EXPECT_EQ(burst->getParticleCount(), capacity);
                for (int n : shown) EXPECT_GT(n, 5);
            }
        }
        // Half a second of emission and about a second of life; about 100 out.
        EXPECT_GE(frames, 60);
        EXPECT_LE(frames, 120);
        EXPECT_GT(farthest, 70);
        EXPECT_LT(farthest, 200);
    }
    EXPECT_TRUE(logs_.empty());
}

TEST_F(ParticlesTest, InTheRunningSceneStandsStillWhilePausedAndRemovesItself) {
    zv::Director& director = zv::Director::getInstance();
    zv::Scene* scene = zv::Scene::create();
    // From here the main loop does the updating; the test itself never calls update or step.
    director.runWithScene(scene);
    ParticleSystem* explosion = ParticleSystem::createExplosion();
    explosion->setAutoRemoveOnFinish(true);
    scene->addChild(explosion);

    for (int i = 0; i < 10; ++i) director.mainLoop();
    ASSERT_EQ(explosion->getParticleCount(), 700u);
    // drawTree only reads the scene, so the snapshots before and after the pause can be compared
    // exactly.
    const std::vector<Vec2> before = drawTree(*scene).centres;
    director.pause();
    // Far more loops than the 126 frames an explosion lasts at most, so one that kept running
    // during the pause would be gone by now.
    for (int i = 0; i < 300; ++i) director.mainLoop();
    EXPECT_EQ(drawTree(*scene).centres, before);
    director.resume();
    // With the ten loops before the pause this makes 160, past the latest end of the explosion. It
    // was the only child added, so the scene must be empty.
    for (int i = 0; i < 150; ++i) director.mainLoop();
    EXPECT_TRUE(scene->getChildren().empty());
}

}  // namespace
