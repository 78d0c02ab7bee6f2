#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "tools/replay/Json.h"
#include "tools/replay/Options.h"
#include "tools/replay/ReplayScript.h"
#include "tools/replay/Simulator.h"

TEST(ReplayScript, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    const ParsedScript script = parseReplayScript(
        "# launch\n\nwait 1.5\nframes 3\ndown 1 2\nmove 3 4  # finger moves\nup 5 6\ntap 7 8\n"
        "drag 1 2 3 4\ndrag 1 2 3 4 7\nkey back\nkey escape\nkey q\nbackground\nforeground\n"
        "dump out/tree.json\nshot my shot.png\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.commands.size(), 15u);
    EXPECT_EQ(script.commands[0].numbers, std::vector<double>{1.5});
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[3].numbers, (std::vector<double>{3, 4}));
    EXPECT_EQ(script.commands[7].numbers.size(), 5u);
    EXPECT_EQ(script.commands[8].key, zv::KeyCode::Back);
    EXPECT_EQ(script.commands[9].key, zv::KeyCode::Back);
    EXPECT_EQ(script.commands[13].file, "out/tree.json");
    EXPECT_EQ(script.commands[14].file, "my shot.png");
    EXPECT_TRUE(script.needsRendering());
}

TEST(ReplayScript, AMalformedLineIsNamedByItsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"tap 1\n", "line 1: tap takes 2 numbers"},
        {"tap 1 2 3\n", "line 1: tap takes 2 numbers"},
        {"wait\n", "line 1: wait takes 1 numbers"},
        {"wait soon\n", "line 1: 'soon' is not a number"},
        {"wait -1\n", "line 1: wait takes 0 to 1000000 seconds"},
        {"frames 2.5\n", "line 1: a count must be a whole number"},
        {"drag 1 2 3\n", "line 1: drag takes 4 to 5 numbers"},
        {"key\n", "line 1: key needs a key name"},
        {"key hyper\n", "line 1: unknown key 'hyper'"},
        {"\n\nshot\n", "line 3: shot needs a file name"},
        {"tap nan 2\n", "line 1: 'nan' is not a number"},
    };
    for (const auto& [text, expected] : cases) {
        const ParsedScript script = parseReplayScript(text);
        EXPECT_FALSE(script.ok()) << text;
        EXPECT_EQ(script.error.rfind(expected, 0), 0u) << script.error;
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(ProgramOptions, AcceptsTheDocumentedOptionsAndRejectsTheRest) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        std::string error;
    };
    const Case cases[] = {
        {{"--headless", "--script", "s.replay", "--log", "l.jsonl", "--window", "800x600", "--seed", "7"}, true, ""},
        {{"--window", "1280x720", "--fullscreen", "--mute"}, true, ""},
        {{"--window", "0x768"}, false, "--window takes WIDTHxHEIGHT"},
        {{"--window", "800"}, false, "--window takes WIDTHxHEIGHT"},
        {{"--window", "800x600x2"}, false, "--window takes WIDTHxHEIGHT"},
        {{"--seed", "-3"}, false, "--seed takes a whole number"},
        {{"--headless"}, false, "--headless needs --script FILE"},
        {{"--script", "s.replay"}, false, "--script goes with --headless"},
        {{"--log", "session.jsonl", "--experiment", "9"}, true, ""},
        {{"--experiment", "13"}, false, "--experiment takes an experiment number from 1 to 12"},
        {{"--colour"}, false, "unknown option '--colour'"},
        {{"--log"}, false, "--log needs a value"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"zorvia"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ProgramOptions options;
        std::string error;
        EXPECT_EQ(parseProgramOptions(static_cast<int>(argv.size()), argv.data(), options, error), c.ok) << error;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        if (c.ok && options.headless) {
            EXPECT_EQ(options.width, 800);
            EXPECT_EQ(options.height, 600);
            EXPECT_EQ(options.seed, 7u);
        }
    }
}

TEST(EventLog, LinesCarryTimeFrameTypeAndFieldsInOrder) {
    RecordedEvent e{1.25, 75,
                    zv::Event{"effect", {}}
                        .with("file", std::string("Correct_tap.wav"))
                        .with("loop", false)
                        .with("pitch", 1.0)
                        .with("pan", 0.0)
                        .with("gain", static_cast<double>(0.7f))};
    EXPECT_EQ(
        eventLogLine(e),
        R"({"t":1.250,"frame":75,"type":"effect","file":"Correct_tap.wav","loop":false,"pitch":1,"pan":0,"gain":0.7})");
    RecordedEvent text{0, 0, zv::Event{"log", {}}.with("text", std::string("say \"hi\"\n\x01 caf\xc3\xa9"))};
    EXPECT_EQ(eventLogLine(text), R"({"t":0.000,"frame":0,"type":"log","text":"say \"hi\"\n\u0001 café"})");
}

TEST(NodeDump, DescribesTheTreeInDrawingOrderWithWorldBoxes) {
    Simulator sim;
    zv::Layer* layer = sim.runningLayer();
    ASSERT_NE(layer, nullptr);
    layer->setScaleX(0.5f);
    zv::Node* child = zv::Node::create();
    child->setContentSize({100, 50});
    child->setPosition(512, 384);
    child->setName("hintMarker");
    layer->addChild(child, 3);
    const std::string dump = dumpNodeTree(sim.runningScene());
    EXPECT_NE(dump.find(R"("class":"Scene")"), std::string::npos);
    EXPECT_NE(dump.find(R"("class":"MainScreen")"), std::string::npos);
    // The squeezed layer halves the child's width about the screen's centre.
    EXPECT_NE(dump.find(R"("name":"hintMarker","tag":-1,"texture":"","text":"","pos":[512,384],"anchor":[0.5,0.5],)"
                        R"("size":[100,50],"scale":[1,1],"rotation":0,"z":3,"opacity":255,"visible":true,"actions":0,)"
                        R"("world_box":[487,359,50,50],"children":[])"),
              std::string::npos)
        << dump;
}
