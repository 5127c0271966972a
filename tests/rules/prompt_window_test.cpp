/*
 * Tests the prompt window rg_win_DiShiCiGuanLi through a headless backend. Open makes a fresh
 * window, as the program does per click. Add, Rename and Delete queue the answer for the box their
 * button will show and then click it. LastNotice reads back the last box only when it is a plain
 * notice. Prompts are datas/提示词组/<name>.dat files ending in one zero byte, and their names are
 * lines of datas/提示词组列表.dat, which the window reads at opening and rewrites after each add, rename
 * and delete. The tests check that refused actions change neither file and that a list or prompt
 * that could not be read is never written over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "support/headless_driver.h"
#include "support/seams.h"
#include "support/temp_program_dir.h"
#include "tools/rules/prompt_window.h"

using namespace rg_qelvane_app;
using namespace rg_qelvane_base;
using namespace rg_qelvane_base::headless;
namespace fs = std::filesystem;
using Names = std::vector<CWString>;

namespace {
const char* const kListFile = "datas/提示词组列表.dat";
// Builds the path of a prompt's file from its name, with the .dat ending the window uses.
std::string PromptFile(const std::string& name) { return "datas/提示词组/" + name + ".dat"; }
}  // namespace

class PromptWindowTest : public ::testing::Test {
protected:
    TempProgramDir dir;
    std::unique_ptr<rg_win_DiShiCiGuanLi> w;

    void SetUp() override {
        // The headless backend comes first so boxes and clicks are recorded instead of shown; the
        // prompt folder is made in advance, so each test starts with it empty and with no list
        // file.
        UseHeadlessBackend();
        fs::create_directories(dir / "datas/提示词组");
    }
    // A new window object, as each click on "提示词管理" makes.
    void Open() {
        // Replacing w destroys the earlier window, so a second Open shows what a fresh window
        // reads from disk.
        w = std::make_unique<rg_win_DiShiCiGuanLi>();
        ASSERT_TRUE(w->CreateFormWindow());
    }
    Names Listed() {
        Names names;
        for (int i = 0; i < w->m_promptList.GetItemCount(); ++i) names.push_back(w->m_promptList.GetListItemText(i));
        return names;
    }
    void Add(const CWString& name) {
        // The answer is queued before the click because the click is what shows the box and takes
        // the queued answer.
        QueueInputBoxAnswer(name);
        Click(w->m_addButton);
    }
    void Rename(const CWString& name) {
        QueueInputBoxAnswer(name);
        Click(w->m_renameButton);
    }
    void Delete(int answer) {
        // answer is a message-box result such as IDYES or IDNO for the delete question.
        QueueMessageBoxAnswer(answer);
        Click(w->m_deleteButton);
    }
    // The text of the last notice, empty when the last box was no notice.
    std::string LastNotice() {
        if (ShownBoxes().empty()) return {};
        const CShownBox& box = ShownBoxes().back();
        // A notice is a message box with only MB_OK and this title; a yes/no question or an input
        // box gives empty text.
        bool notice = box.kind == CShownBox::Kind::Message && box.flags == MB_OK && box.title == u"信息:";
        return notice ? box.text.ToUtf8() : std::string();
    }
};

TEST_F(PromptWindowTest, ControlsStandWhereTheyBelongWithTheDefaultFont) {
    Open();
    EXPECT_EQ(w->GetControlText(), u"提示词管理");
    EXPECT_EQ(FindWindow(*w)->border, CQelBorderStyle::FixedSingle);
    struct Case {
        CQelControl* control;
        CWString text;
        CQelRect rect;
    };
    // Each control's text and recorded rectangle; the first field steps by 156 across the five
    // buttons (21, 177, 333, 489, 645).
    const Case cases[] = {
        {&w->m_addButton, u"增加", {21, 14, 144, 35}},     {&w->m_renameButton, u"修改", {177, 14, 144, 35}},
        {&w->m_deleteButton, u"删除", {333, 14, 144, 35}}, {&w->m_saveButton, u"保存", {489, 14, 144, 35}},
        {&w->m_copyButton, u"复制", {645, 14, 144, 35}},   {&w->m_listGroup, u"提示词列表", {8, 62, 200, 528}},
        {&w->m_promptList, u"", {7, 18, 184, 504}},        {&w->m_contentGroup, u"提示词内容", {217, 63, 575, 528}},
        {&w->m_content, u"", {7, 17, 561, 504}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->GetControlText(), c.text);
        EXPECT_EQ(FindWindow(*c.control)->rect, c.rect) << c.text.ToUtf8();
        EXPECT_EQ(c.control->FontDescription(), u"");
    }
    EXPECT_TRUE(
        w->m_content.HasStyle(CQelStyle::MultiLine | CQelStyle::VScroll | CQelStyle::HScroll | CQelStyle::StaticEdge));
}

TEST_F(PromptWindowTest, AddingTrimsTheNameAndWritesAZeroByteFile) {
    // The blank middle line is not shown, and nothing starts selected.
    dir.WriteBytes(kListFile, "a\n\nb\n");
    Open();
    ASSERT_EQ(Listed(), (Names{u"a", u"b"}));
    EXPECT_EQ(w->m_promptList.GetCurSel(), -1);

    Add(u" 新 ");
    // front is the input box that asked for the name; since it is the only box, adding shows no
    // success notice.
    const CShownBox& ask = ShownBoxes().front();
    EXPECT_EQ(ask.kind, CShownBox::Kind::Input);
    EXPECT_EQ(ask.text, u"请输入提示词名称");
    EXPECT_EQ(ask.title, u"输入框");
    EXPECT_EQ(ask.defaultText, u"");
    EXPECT_EQ(ShownBoxes().size(), 1u) << "no success message";
    EXPECT_EQ(Listed(), (Names{u"a", u"b", u"新"}));
    EXPECT_EQ(w->m_promptList.GetCurSel(), -1);
    // A new prompt's file is a single zero byte, the empty text plus its closing zero, and the
    // list is rewritten with the trimmed name and without the blank line, each line ending in \n.
    EXPECT_EQ(dir.ReadBytes(PromptFile("新")), std::string(1, '\0'));
    EXPECT_EQ(dir.ReadBytes(kListFile), "a\nb\n新\n");

    Add(u"a");
    EXPECT_EQ(LastNotice(), "与已有名称重复！");
    // An ASCII space plus an ideographic space trims to empty, so trimming also covers U+3000.
    Add(u" \u3000");
    EXPECT_EQ(LastNotice(), "输入提示词名称不能为空！");
    // A cancelled input box adds nothing.
    QueueInputBoxCancel();
    Click(w->m_addButton);
    EXPECT_EQ(Listed(), (Names{u"a", u"b", u"新"}));

    // Selecting the new, empty prompt sets m_currentName and shows empty content.
    Select(w->m_promptList, 2);
    EXPECT_EQ(w->m_currentName, u"新");
    EXPECT_EQ(w->m_content.GetControlText(), u"");
}

TEST_F(PromptWindowTest, AddingANameWhoseFileIsThereKeepsThatPrompt) {
    // The file holds kept and its closing zero; adding the same name keeps that file instead of
    // making an empty one, and selecting it shows the text without the zero.
    dir.WriteBytes(PromptFile("旧"), std::string("kept\0", 5));
    Open();
    Add(u"旧");
    EXPECT_EQ(Listed(), (Names{u"旧"}));
    EXPECT_EQ(dir.ReadBytes(PromptFile("旧")), std::string("kept\0", 5));
    Select(w->m_promptList, 0);
    EXPECT_EQ(w->m_content.GetControlText(), u"kept");
}

TEST_F(PromptWindowTest, SavingWritesUtf8FollowedByOneZeroByteAndReadsBack) {
    Open();
    Add(u"p");
    Select(w->m_promptList, 0);
    Type(w->m_content, u"abc");
    Click(w->m_saveButton);
    EXPECT_EQ(LastNotice(), "保存成功！");
    // Saved files hold the UTF-8 text followed by one zero byte, so abc takes 4 bytes.
    EXPECT_EQ(dir.ReadBytes(PromptFile("p")), std::string("abc\0", 4));

    Type(w->m_content, u"中\r\n文");
    Click(w->m_saveButton);
    // 中\r\n文 takes 3 + 2 + 3 bytes plus the zero, 9 in all.
    EXPECT_EQ(dir.ReadBytes(PromptFile("p")), std::string("中\r\n文\0", 9));
    Click(w->m_copyButton);
    // Copy puts the content box's text on the clipboard without the closing zero.
    EXPECT_EQ(GetClipboardText(), u"中\r\n文");

    // A reopened window selects nothing, so its content stays empty until the prompt is selected
    // and read from its file.
    Open();
    EXPECT_EQ(w->m_content.GetControlText(), u"") << "nothing selected at opening";
    Select(w->m_promptList, 0);
    EXPECT_EQ(w->m_content.GetControlText(), u"中\r\n文");
}

TEST_F(PromptWindowTest, ActionsOnAPromptNeedASelection) {
    dir.WriteBytes(kListFile, "a\n");
    Open();
    // Each of the three buttons needs a selected prompt, and without one shows only this notice
    // and no further box.
    for (CQelControl* button : {&w->m_saveButton, &w->m_deleteButton, &w->m_renameButton}) {
        ClearShownBoxes();
        Click(*button);
        EXPECT_EQ(LastNotice(), "请选择一项提示词！");
        EXPECT_EQ(ShownBoxes().size(), 1u);
    }
}

TEST_F(PromptWindowTest, RenamingMovesTheFileUnlessTheNameIsTakenOrTheMoveFails) {
    dir.WriteBytes(kListFile, "a\nb\n");
    dir.WriteBytes(PromptFile("a"), std::string("x\0", 2));
    dir.WriteBytes(PromptFile("loose"), std::string("y\0", 2));
    Open();
    Select(w->m_promptList, 0);

    Rename(u"b");
    // The input box offers the current name as its default, and a name already listed is refused.
    EXPECT_EQ(ShownBoxes().front().defaultText, u"a");
    EXPECT_EQ(ShownBoxes().front().text, u"请输入新提示词名称");
    EXPECT_EQ(LastNotice(), "与已有名称重复！");
    ClearShownBoxes();
    // loose has a file but is not listed, so the name check passes and the move fails because the
    // target exists; nothing more is shown, the list stays the same and loose's file is untouched.
    Rename(u"loose");
    EXPECT_EQ(ShownBoxes().size(), 1u) << "a failed move says nothing";
    EXPECT_EQ(Listed(), (Names{u"a", u"b"}));
    EXPECT_EQ(dir.ReadBytes(PromptFile("loose")), std::string("y\0", 2));

    // The new name is trimmed; the entry keeps its place and selection, the file moves with its
    // content and the list file is rewritten in the order shown.
    Rename(u" c ");
    EXPECT_EQ(LastNotice(), "修改成功！");
    EXPECT_EQ(Listed(), (Names{u"c", u"b"}));
    EXPECT_EQ(w->m_promptList.GetCurSel(), 0);
    EXPECT_EQ(dir.ReadBytes(PromptFile("c")), std::string("x\0", 2));
    EXPECT_FALSE(fs::exists(dir / PromptFile("a")));
    EXPECT_EQ(dir.ReadBytes(kListFile), "c\nb\n");
}

TEST_F(PromptWindowTest, DeletingAsksThenRemovesFileAndEntryButNeverAnEntryWhoseFileWontGo) {
    dir.WriteBytes(kListFile, "a\nmissing\n");
    dir.WriteBytes(PromptFile("a"), std::string("x\0", 2));
    Open();
    Select(w->m_promptList, 0);
    // IDNO at the question leaves the file and the entry in place.
    Delete(IDNO);
    EXPECT_EQ(ShownBoxes().back().text, u"确定要删除[a]？");
    EXPECT_EQ(ShownBoxes().back().flags, MB_YESNO);
    EXPECT_EQ(ShownBoxes().back().title, u"信息:");
    EXPECT_TRUE(fs::exists(dir / PromptFile("a")));

    // IDYES removes the file and the entry and clears the content box.
    Delete(IDYES);
    EXPECT_EQ(LastNotice(), "删除成功！");
    EXPECT_EQ(Listed(), (Names{u"missing"}));
    EXPECT_EQ(w->m_content.GetControlText(), u"");
    EXPECT_FALSE(fs::exists(dir / PromptFile("a")));
    EXPECT_EQ(dir.ReadBytes(kListFile), "missing\n");

    // missing has no file, so its delete fails: only the question is shown and the entry stays
    // listed.
    Select(w->m_promptList, 0);
    ClearShownBoxes();
    Delete(IDYES);
    EXPECT_EQ(ShownBoxes().size(), 1u) << "only the question";
    EXPECT_EQ(Listed(), (Names{u"missing"}));
}

// A refused name never becomes the prompt that "保存" and "删除" act on.
TEST_F(PromptWindowTest, AfterARefusedNameSaveAndDeleteStillActOnTheSelectedPrompt) {
    dir.WriteBytes(kListFile, "a\nb\n");
    for (const char* name : {"a", "b"}) dir.WriteBytes(PromptFile(name), std::string(1, '\0'));
    Open();
    Select(w->m_promptList, 0);
    Type(w->m_content, u"text of a");
    // The refused Add and Rename of b and the accepted Add of c must not change which prompt is
    // current: the save still writes a, and the delete then removes a but neither b nor c.
    Add(u"b");
    Rename(u"b");
    Add(u"c");
    Click(w->m_saveButton);
    EXPECT_EQ(dir.ReadBytes(PromptFile("a")), std::string("text of a\0", 10));
    EXPECT_EQ(dir.ReadBytes(PromptFile("b")), std::string(1, '\0'));
    EXPECT_EQ(dir.ReadBytes(PromptFile("c")), std::string(1, '\0'));

    Delete(IDYES);
    EXPECT_EQ(Listed(), (Names{u"b", u"c"}));
    EXPECT_FALSE(fs::exists(dir / PromptFile("a")));
    EXPECT_TRUE(fs::exists(dir / PromptFile("b")));
}

// Every kind of unsafe name is in the name list's own test; here the window's answer to one of each.
// Names too long for their files have their own test, over both windows that name files.
TEST_F(PromptWindowTest, NamesThatWouldLeaveThePromptFolderAreRefused) {
    dir.WriteBytes(kListFile, "a\n");
    dir.WriteBytes(PromptFile("a"), std::string(1, '\0'));
    Open();
    const CWString names[] = {u"..", u"../x", u"a\tb", u"a\u007Fb", u"\u0085"};
    // The names cover dots only, a path separator, a tab, DEL and U+0085; Add refuses each with
    // the same notice and Rename accepts none, so the folder still holds only a's file and the
    // list is unchanged.
    for (const CWString& name : names) {
        Add(name);
        EXPECT_EQ(LastNotice(), "提示词名称不能包含 \\ / : * ? \" < > | 等字符，也不能只由点组成！") << name.ToUtf8();
    }
    Select(w->m_promptList, 0);
    for (const CWString& name : names) {
        Rename(name);
        EXPECT_NE(LastNotice(), "修改成功！") << name.ToUtf8();
    }
    EXPECT_EQ(Listed(), (Names{u"a"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "datas/提示词组"), fs::directory_iterator()), 1);
    EXPECT_EQ(dir.ReadBytes(kListFile), "a\n");
}

TEST_F(PromptWindowTest, TheLongestNameAcceptedIsAddedRenamedToAndSaved) {
    // 78 characters of three UTF-8 bytes each plus two ASCII bytes gives 78 × 3 + 2 = 236.
    const CWString longest = CWString(78, u'中') + u"ab";  // 236 bytes
    Open();
    Add(u"p");
    Select(w->m_promptList, 0);
    Rename(longest);
    EXPECT_EQ(LastNotice(), "修改成功！");
    Type(w->m_content, u"x");
    Click(w->m_saveButton);
    EXPECT_EQ(LastNotice(), "保存成功！");
    EXPECT_EQ(dir.ReadBytes(PromptFile(longest.ToUtf8())), std::string("x\0", 2));
    // longest plus ! is 237 bytes and is not added, while 78 中 plus c is 235 bytes and is added.
    Add(longest + u"!");
    Add(CWString(78, u'中') + u"c");
    EXPECT_EQ(Listed(), (Names{longest, CWString(78, u'中') + u"c"}));
}

TEST_F(PromptWindowTest, AListedNameFromElsewhereThatNamesNoFileOfOursTouchesNoFile) {
    // The listed name ../outside would lead to datas/outside.dat: the window shows no content and
    // refuses to save, and on delete it drops the entry while that file stays.
    dir.WriteBytes(kListFile, "../outside\n");
    dir.WriteBytes("datas/outside.dat", "keep");
    Open();
    Select(w->m_promptList, 0);
    EXPECT_EQ(w->m_content.GetControlText(), u"");
    Click(w->m_saveButton);
    EXPECT_EQ(LastNotice(), "保存失败！");
    Delete(IDYES);
    EXPECT_EQ(LastNotice(), "删除成功！");
    EXPECT_EQ(Listed(), Names{});
    EXPECT_EQ(dir.ReadBytes("datas/outside.dat"), "keep");
}

TEST_F(PromptWindowTest, AFailedSaveSaysSo) {
    dir.WriteBytes(kListFile, "a\n");
    // A folder at the prompt's path makes the save fail; later a folder at the list file's path
    // makes the list rewrite after Add fail with its own notice.
    fs::create_directories(dir / PromptFile("a"));  // a folder where the file should be
    Open();
    Select(w->m_promptList, 0);
    Type(w->m_content, u"abc");
    Click(w->m_saveButton);
    EXPECT_EQ(LastNotice(), "保存失败！");
    fs::remove(dir / kListFile);
    fs::create_directories(dir / kListFile);
    Add(u"c");
    EXPECT_EQ(LastNotice(), "提示词列表保存失败！");
}

// A zero byte inside a name and bytes that are no UTF-8: the list shows the
// names around them, and every rewrite of the list keeps the damaged lines.
TEST_F(PromptWindowTest, ADamagedListKeepsWhatItCannotShowAcrossEveryRewrite) {
    // damaged is two lines, one with a zero byte inside and one with bytes that are no UTF-8,
    // placed between the good lines; only a, d and e are shown, and each rewrite writes the shown
    // names in list order followed by the damaged lines in their first order.
    const std::string damaged = std::string("b\0c\n", 4) + "\xFF\xFEx\n";
    dir.WriteBytes(kListFile, "a\n" + damaged.substr(0, 4) + "d\n" + damaged.substr(4) + "e\n");
    for (const char* name : {"a", "d", "e"}) dir.WriteBytes(PromptFile(name), std::string(1, '\0'));
    Open();
    ASSERT_EQ(Listed(), (Names{u"a", u"d", u"e"}));

    Add(u"新");
    EXPECT_EQ(dir.ReadBytes(kListFile), "a\nd\ne\n新\n" + damaged);
    Select(w->m_promptList, 1);
    Rename(u"d2");
    EXPECT_EQ(LastNotice(), "修改成功！");
    EXPECT_EQ(dir.ReadBytes(kListFile), "a\nd2\ne\n新\n" + damaged);
    Select(w->m_promptList, 0);
    Delete(IDYES);
    EXPECT_EQ(LastNotice(), "删除成功！");
    EXPECT_EQ(dir.ReadBytes(kListFile), "d2\ne\n新\n" + damaged);

    Open();
    EXPECT_EQ(Listed(), (Names{u"d2", u"e", u"新"}));
}

TEST_F(PromptWindowTest, AListThatCannotBeReadIsNeverRewritten) {
    dir.WriteBytes(kListFile, "a\nb\n");
    {
        // The read fault lasts only while Open runs; the window warns at opening and then refuses
        // the list rewrite after Add, so the list file stays as it was.
        CInjectedFault unreadable(CQelFault::Read);
        Open();
    }
    EXPECT_EQ(LastNotice(), "提示词列表读取失败，本次打开不会保存！");
    Add(u"c");
    EXPECT_EQ(LastNotice(), "提示词列表保存失败！");
    EXPECT_EQ(dir.ReadBytes(kListFile), "a\nb\n");
}

// A prompt file that is there but cannot be read, or that the box cannot show
// whole, shows as an empty box: the window says so when it is selected, and
// "保存" keeps the file until a selection reads a prompt whole.
TEST_F(PromptWindowTest, APromptThatCannotBeReadIsNeverSavedOverUntilReadAgain) {
    using namespace std::string_literals;
    struct Case {
        const char* fault;
        std::string prompt;
        bool readFails;
    };
    // Three ways a prompt cannot be shown whole: a read failure injected only while the prompt is
    // selected, a zero byte before the closing one, and bytes that are no UTF-8.
    const Case cases[] = {
        {"a failing read", "写一个类\0"s, true},
        {"a zero byte before the closing one", "写一个\0类\0"s, false},
        {"bytes that are no UTF-8", "写一个\xC3\x28类\0"s, false},
    };
    dir.WriteBytes(kListFile, "a\n");
    for (const Case& c : cases) {
        dir.WriteBytes(PromptFile("a"), c.prompt);
        Open();
        {
            std::optional<CInjectedFault> failingRead;
            if (c.readFails) failingRead.emplace(CQelFault::Read);
            Select(w->m_promptList, 0);
        }
        EXPECT_EQ(LastNotice(), "提示词内容读取失败，重新选择前不会保存！") << c.fault;
        EXPECT_EQ(w->m_content.GetControlText(), u"") << c.fault;
        // Saving empty and typed content are both refused, and the file keeps its bytes.
        for (const char16_t* typed : {u"", u"新内容"}) {
            Type(w->m_content, typed);
            Click(w->m_saveButton);
            EXPECT_EQ(LastNotice(), "保存失败！") << c.fault;
            EXPECT_EQ(dir.ReadBytes(PromptFile("a")), c.prompt) << c.fault;
        }
    }
    dir.WriteBytes(PromptFile("a"), "写一个类\0"s);
    // The selection is cleared first so that the following Select is a new selection of item 0; it
    // reads the now readable file and lets the save work again.
    w->m_promptList.SetCurSel(-1);
    Select(w->m_promptList, 0);
    EXPECT_EQ(w->m_content.GetControlText(), u"写一个类");
    Type(w->m_content, u"新内容");
    Click(w->m_saveButton);
    EXPECT_EQ(LastNotice(), "保存成功！");
    EXPECT_EQ(dir.ReadBytes(PromptFile("a")), "新内容\0"s);
}
