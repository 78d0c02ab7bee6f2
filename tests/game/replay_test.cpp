/*
 * Checks the replay tool from its text inputs to its text outputs. Script text goes through
 * parseReplayScript into commands, which formatReplayCommand can turn back into text, and command
 * line arguments go through parseProgramOptions into a ProgramOptions. On the way out,
 * eventLogLine and EventLogFile write recorded events, dumpNodeTree describes the scene, and
 * runReplay takes a script file to an exit status. Most cases are tables of an input and the exact
 * text or start of text expected, so a reworded message has to be changed here too. The file and
 * device cases rely on Linux paths such as /dev/full and /proc/self/mem.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/scene/Layer.h"
#include "game/EventLog.h"
#include "game/Json.h"
#include "game/Options.h"
#include "tools/replay/ReplayRunner.h"
#include "tools/replay/ReplayScript.h"
#include "tools/replay/Simulator.h"

// The script has fifteen commands in a fixed order, and the checks below pick them by index: 3 is
// the move, 7 the drag with its optional fifth number, 13 the dump. A command added in the middle
// shifts those after it.
TEST(ReplayScript, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    const ParsedScript script = parseReplayScript(
        "# launch\n\nwait 1.5\nframes 3\ndown 1 2\nmove 3 4  # finger moves\nup 5 6\ntap 7 8\n"
        "drag 1 2 3 4\ndrag 1 2 3 4 7\nkey back\nkey escape\nkey q\nbackground\nforeground\n"
        "dump out/tree.json\nshot my shot.png\n");
    ASSERT_TRUE(script.ok()) << script.error;
    // An assertion rather than an expectation, since the lines below index up to 14 and would read
    // past the end of a shorter list.
    ASSERT_EQ(script.commands.size(), 15u);
    EXPECT_EQ(script.commands[0].numbers, std::vector<double>{1.5});
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[3].numbers, (std::vector<double>{3, 4}));
    EXPECT_EQ(script.commands[7].numbers.size(), 5u);
    EXPECT_EQ(script.commands[8].key, zv::KeyCode::Back);
    // "escape" and "back" are two spellings of one key, so both parse to the same code.
    EXPECT_EQ(script.commands[9].key, zv::KeyCode::Back);
    EXPECT_EQ(script.commands[13].file, "out/tree.json");
    // A file name runs to the end of the line, spaces included, and needs no quotes.
    EXPECT_EQ(script.commands[14].file, "my shot.png");
    EXPECT_TRUE(script.needsRendering());
    // Tabs between words and Windows line ends are no control characters.
    const ParsedScript windows = parseReplayScript("tap\t512 230\r\nwait 1\r\n");
    ASSERT_TRUE(windows.ok()) << windows.error;
    EXPECT_EQ(windows.commands[0].numbers, (std::vector<double>{512, 230}));
}

// Each text breaks one rule: an unknown word, a wrong count, a value that is no number or out of
// range, a bad key. The blank lines before "shot" show that the number reported is that of the
// text's line, 3, not that of the first command.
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
        {"key space soon\n", "line 1: key takes one key name and at most a number of seconds"},
        {"key space 1 2\n", "line 1: key takes one key name and at most a number of seconds"},
        {"key space -1\n", "line 1: key holds a key 0 to 1000000 seconds"},
        {"keydown\n", "line 1: keydown needs a key name"},
        {"keydown space 1\n", "line 1: keydown takes one key name"},
        {"keyup shift tab\n", "line 1: keyup takes one key name"},
        {"\n\nshot\n", "line 3: shot needs a file name"},
        {"tap nan 2\n", "line 1: 'nan' is not a number"},
        {"tap 1e300 2\n", "line 1: a coordinate must be from -1000000 to 1000000"},
        {"drag 1 2 3 -2000000 5\n", "line 1: a coordinate must be from -1000000 to 1000000"},
    };
    for (const auto& [text, expected] : cases) {
        const ParsedScript script = parseReplayScript(text);
        EXPECT_FALSE(script.ok()) << text;
        // rfind with position 0 can match at the start alone, so this tests for a prefix. What
        // follows it in the message is left open here; the next test compares whole messages.
        EXPECT_EQ(script.error.rfind(expected, 0), 0u) << script.error;
        // A script is taken whole or not at all: in "wait 1, then jump 3" the good first line is
        // dropped as well, so no half of a script can be run.
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(ReplayScript, ABadLineIsQuotedShortWithItsControlCharactersEscaped) {
    const std::string longLine = "tap 1 " + std::string(10'000'000, 'x') + "\n";
    // The cut moves on past continuation bytes, so the kept lengths differ. The word of 55 y,
    // three two-byte letters and a z is 62 bytes and keeps 61, losing the z alone, while its line
    // keeps 4 + 55 + 2 = 61. A run of nothing but continuation bytes gives no place to stop and is
    // cut at 63, which bounds the message.
    const std::pair<std::string, std::string> cases[] = {
        {longLine,
         "line 1: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is not a number: "
         "\"tap 1 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""},
        // A control character makes the line malformed wherever it stands:
        // a NUL would otherwise end the number it is in.
        {std::string("wa\x01it 1\n"), "line 1: a control character in the line: \"wa\\x01it 1\""},
        {std::string("key \x1b[A\ttab\n"), "line 1: a control character in the line: \"key \\x1b[A\\ttab\""},
        {std::string("tap 1 2\nwait \x7f\n"), "line 2: a control character in the line: \"wait \\x7f\""},
        {std::string("tap 512\0zzz 230\n", 17), "line 1: a control character in the line: \"tap 512\\x00zzz 230\""},
        {std::string("wait 1 # a \r comment\n"),
         "line 1: a control character in the line: \"wait 1 # a \\x0d comment\""},
        // Bytes that only continue a character, as many as there are: cut.
        {"tap 1 " + std::string(100000, '\x9b') + "\n",
         "line 1: '" + std::string(63, '\x9b') + "...' is not a number: \"tap 1 " + std::string(57, '\x9b') + "...\""},
        // Cut before a character of several bytes, not inside it.
        {"tap " + std::string(55, 'y') + "\xc3\xa9\xc3\xa9\xc3\xa9z\n",
         "line 1: '" + std::string(55, 'y') + "\xc3\xa9\xc3\xa9\xc3\xa9...' is not a number: \"tap " +
             std::string(55, 'y') + "\xc3\xa9...\""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseReplayScript(text).error, expected);
}

// Parses, formats and parses again, then compares field by field. The numbers are compared as
// exact doubles, so values like 0.1, 767.9 and 1e-05 must be written with enough digits to read
// back to the same bits.
TEST(ReplayScript, AFormattedCommandReadsBackAsTheSameCommand) {
    const ParsedScript script = parseReplayScript(
        "wait 0.1\nframes 7\ndown 512.3 0.1\nmove -3 767.9\nup 1e-05 2\ntap 100 200\ndrag 1.5 2 3 4\n"
        "drag 1 2 3 4 25\nkey back\nkey z\nkey 7\nkey space\nkey right 0.25\nkeydown shift\nkeyup shift\n"
        "background\nforeground\ndump a b.json\nshot s.png\n");
    ASSERT_TRUE(script.ok()) << script.error;
    std::string text;
    for (const ReplayCommand& c : script.commands) text += formatReplayCommand(c) + "\n";
    const ParsedScript again = parseReplayScript(text);
    ASSERT_TRUE(again.ok()) << again.error << "\n" << text;
    // Checked before the loop, which uses one index for both lists.
    ASSERT_EQ(again.commands.size(), script.commands.size());
    for (size_t i = 0; i < script.commands.size(); ++i) {
        EXPECT_EQ(again.commands[i].kind, script.commands[i].kind) << text;
        EXPECT_EQ(again.commands[i].numbers, script.commands[i].numbers) << text;
        EXPECT_EQ(again.commands[i].key, script.commands[i].key) << text;
        EXPECT_EQ(again.commands[i].file, script.commands[i].file) << text;
    }
    // The round trip would also accept a long spelling of 512.3 with all its digits. These lines
    // pin the short one, and the order of key name and seconds.
    EXPECT_EQ(formatReplayCommand(script.commands[2]), "down 512.3 0.1");
    EXPECT_EQ(formatReplayCommand(script.commands[12]), "key right 0.25");
    EXPECT_EQ(formatReplayCommand(script.commands[13]), "keydown shift");
}

// The mark is the three bytes EF BB BF that some editors put before UTF-8 text. Left in place,
// they would join the first word and make it an unknown command.
TEST(ReplayScript, AByteOrderMarkAtTheStartIsSkipped) {
    const ParsedScript script = parseReplayScript("\xEF\xBB\xBFwait 1\r\ntap 2 3\r\n");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, ReplayCommand::Kind::Wait);
    // Only at the start: elsewhere it is part of a word.
    EXPECT_FALSE(parseReplayScript("wait 1\n\xEF\xBB\xBFwait 1\n").ok());
}

TEST(ProgramOptions, TheSeedIsAPlainNonNegativeDecimalNumber) {
    // The largest accepted value is 2^64 - 1, and one more must be refused rather than wrap round
    // to 0. Signs, spaces, hex, exponents and a digit from another script are refused too, though
    // several number readers of the standard library would take some of them.
    const std::pair<const char*, bool> cases[] = {
        {"0", true},
        {"18446744073709551615", true},
        {"18446744073709551616", false},
        {"", false},
        {"-1", false},
        {"+7", false},
        {" 7", false},
        {"7 ", false},
        {"0x10", false},
        {"1e3", false},
        {"7.0", false},
        {"٣", false},
    };
    for (const auto& [seed, ok] : cases) {
        const char* argv[] = {"zorvia", "--headless", "--script", "s.replay", "--seed", seed};
        ProgramOptions options;
        std::string error;
        EXPECT_EQ(parseProgramOptions(6, argv, options, error), ok) << "'" << seed << "': " << error;
        if (!ok) {
            EXPECT_EQ(error.rfind("--seed takes a plain decimal number", 0), 0u) << error;
        } else {
            ASSERT_TRUE(options.seed.has_value());
            // Turning the value back into text shows that no digit was lost. It works because the
            // accepted rows have no leading zeros.
            EXPECT_EQ(std::to_string(*options.seed), seed);
        }
    }
}

TEST(ProgramOptions, AnOptionIsQuotedShortInItsError) {
    const std::string huge = "--" + std::string(1'000'000, 'z');
    const char* argv[] = {"zorvia", huge.c_str()};
    ProgramOptions options;
    std::string error;
    EXPECT_FALSE(parseProgramOptions(2, argv, options, error));
    // The option is a million characters long, so the bound proves the quote is cut. The failure
    // message is cut as well, to keep a failing run readable.
    EXPECT_LT(error.size(), 100u) << error.substr(0, 200);
}

TEST(ProgramOptions, AcceptsTheDocumentedOptionsAndRejectsTheRest) {
    // The error holds the start of the expected message and stays empty for an accepted row.
    struct Case {
        std::vector<const char*> args;
        bool ok;
        std::string error;
    };
    // Besides single values, the rows cover options that depend on each other: --headless and
    // --script need one another, while --stats and --frames belong to the window and are refused
    // with --headless.
    const Case cases[] = {
        {{"--headless", "--script", "s.replay", "--log", "l.jsonl", "--window", "800x600", "--seed", "7"}, true, ""},
        {{"--window", "1280x720", "--fullscreen", "--mute"}, true, ""},
        {{"--window", "0x768"}, false, "--window takes WIDTHxHEIGHT"},
        {{"--window", "800"}, false, "--window takes WIDTHxHEIGHT"},
        {{"--window", "800x600x2"}, false, "--window takes WIDTHxHEIGHT"},
        {{"--seed", "-3"}, false, "--seed takes a plain decimal number"},
        {{"--headless"}, false, "--headless needs --script FILE"},
        {{"--script", "s.replay"}, false, "--script goes with --headless"},
        {{"--log", "session.jsonl", "--experiment", "9"}, true, ""},
        {{"--experiment", "13"}, false, "--experiment takes an experiment number from 1 to 12"},
        {{"--stats", "--frames", "600"}, true, ""},
        {{"--frames", "0"}, false, "--frames takes a number of frames from 1 up"},
        {{"--frames", "-5"}, false, "--frames takes a number of frames from 1 up"},
        {{"--headless", "--script", "s.replay", "--stats"}, false, "--stats and --frames go with the window"},
        {{"--colour"}, false, "unknown option '--colour'"},
        {{"--log"}, false, "--log needs a value"},
    };
    for (const Case& c : cases) {
        // The program's name takes the first place, as in a real argument list, and counts towards
        // the size passed on.
        std::vector<const char*> argv = {"zorvia"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ProgramOptions options;
        std::string error;
        EXPECT_EQ(parseProgramOptions(static_cast<int>(argv.size()), argv.data(), options, error), c.ok) << error;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        // The first row is the one accepted row with --headless, and these are its values. Another
        // such row with a different size or seed would need its own expectations.
        if (c.ok && options.headless) {
            EXPECT_EQ(options.width, 800);
            EXPECT_EQ(options.height, 600);
            EXPECT_EQ(options.seed, 7u);
        }
    }
}

TEST(ProgramOptions, MuteAndVerboseGoWithTheWindowAndHeadless) {
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"zorvia", "--mute", "--verbose"},
          std::vector<const char*>{"zorvia", "--headless", "--script", "s.replay", "--verbose", "--mute"}}) {
        ProgramOptions options;
        std::string error;
        ASSERT_TRUE(parseProgramOptions(static_cast<int>(args.size()), args.data(), options, error)) << error;
        EXPECT_TRUE(options.mute);
        EXPECT_TRUE(options.verbose);
    }
    // With no options given both switches must be off, so the loop above cannot pass on defaults.
    const char* plain[] = {"zorvia"};
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(parseProgramOptions(1, plain, options, error));
    EXPECT_FALSE(options.mute);
    EXPECT_FALSE(options.verbose);
}

TEST(EventLog, LinesCarryTimeFrameTypeAndFieldsInOrder) {
    // The gain is 0.7 widened from float, about 0.69999999 as a double, yet the line must say 0.7.
    // Time has three decimals, 1.25 becoming 1.250, while a whole number such as the pitch drops
    // its fraction.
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

TEST(EventLog, TextThatIsNotUtf8BecomesReplacementCharacters) {
    // The first row is valid text of two, three and four bytes a character and must come out
    // untouched. In the others each bad byte becomes one U+FFFD, bytes EF BF BD: the cut sequence
    // E2 82 gives two marks, the surrogate three, the code point past the end four.
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88"},
        {"a\xff"
         "b",
         "a\xef\xbf\xbd"
         "b"},
        // A lone continuation byte, a cut sequence, an overlong slash, a
        // surrogate, a code point past U+10FFFF.
        {"\x80", "\xef\xbf\xbd"},
        {"\xe2\x82", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(jsonString(text), "\"" + expected + "\"");
}

TEST(EventLog, AFileThatCannotBeWrittenIsNoticed) {
    // Linux lets this device be opened but answers writes with "no space left", which separates a
    // failed write from a failed open.
    EventLogFile full("/dev/full");
    EXPECT_FALSE(full.failed()) << "it opens";
    full.write({0, 0, zv::Event{"log", {}}.with("text", std::string("x"))});
    // One short line is enough to show the failure, so write has to push its line out to the file
    // and not leave it in a buffer.
    EXPECT_TRUE(full.failed()) << "the write fails";
    // Here the folder does not exist, so the open itself fails and the object reports it before
    // anything is written.
    EXPECT_TRUE(EventLogFile("/nonexistent-folder/log.jsonl").failed());
}

TEST(ReplayRunner, AScriptOrLogThatCannotBeUsedHasItsOwnExitStatus) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorvia-replay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string good = (folder / "good.replay").string();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before runReplay opens it.
    std::ofstream(good) << "frames 1\n";
    const std::string dumpToFull = (folder / "dump.replay").string();
    std::ofstream(dumpToFull) << "dump /dev/full\n";
    struct Case {
        std::string script;
        std::string log;
        int status;
    };
    // The rows separate the stages of a run: reading the script, parsing it, opening and writing
    // the log, and carrying out a command. The dump script parses well and fails when its output
    // cannot be written.
    const Case cases[] = {
        {good, "", kExitDone},
        {(folder / "missing.replay").string(), "", kExitScriptUnreadable},
        {folder.string(), "", kExitScriptIsDirectory},
        // Opens, even for root, but cannot be read from its start.
        {"/proc/self/mem", "", kExitScriptUnreadable},
        // An empty name names no file; an endless stream is refused once it
        // is past the largest script, not read until memory runs out.
        {"", "", kExitScriptUnreadable},
        {"/dev/zero", "", kExitMalformed},
        {good, "/dev/full", kExitLogUnwritable},
        {good, (folder / "no" / "log.jsonl").string(), kExitLogUnwritable},
        {dumpToFull, "", kExitCommandFailed},
    };
    for (const Case& c : cases) {
        ReplayOptions options;
        options.scriptPath = c.script;
        options.logPath = c.log;
        EXPECT_EQ(runReplay(options), c.status) << c.script << " " << c.log;
    }
    std::filesystem::remove_all(folder);
    // The command line passes an empty script name on as given, to be found
    // missing, rather than taking it for no script.
    const char* argv[] = {"zorvia", "--headless", "--script", ""};
    ProgramOptions options;
    std::string error;
    ASSERT_TRUE(parseProgramOptions(4, argv, options, error)) << error;
    // The optional tells an empty name from an absent one; a plain string would make the two look
    // alike.
    EXPECT_EQ(options.script, std::optional<std::string>(""));
}

TEST(NodeDump, DescribesTheTreeInDrawingOrderWithWorldBoxes) {
    Simulator sim;
    zv::Layer* layer = sim.runningLayer();
    ASSERT_NE(layer, nullptr);
    // Scaling the parent alone makes the child's own values and its place in the world differ, so
    // the dump cannot mix them up unnoticed.
    layer->setScaleX(0.5f);
    zv::Node* child = zv::Node::create();
    child->setContentSize({100, 50});
    child->setPosition(512, 384);
    child->setName("hintMarker");
    layer->addChild(child, 3);
    // The expected text for the child is one unbroken piece, so it fixes the order and spacing of
    // the fields too. Position and size stay the child's own, 512,384 and 100 by 50. The world box
    // is 100 × 0.5 = 50 wide, with its corner at 512 - 25 = 487 and 384 - 25 = 359.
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
