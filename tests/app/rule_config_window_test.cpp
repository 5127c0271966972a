/*
 * Drives the rule configuration window headlessly, as the main window opens it, and checks what it
 * shows and what it leaves in the group folder datas/规则组/组. Each test opens the window through
 * `Open`, which double-clicks a group in the main window's list and runs the test's steps in a
 * callback while the window is modal; files are checked after it closes. Prompts and notices are
 * answered from queues filled before the click that shows them, and `ShownBoxes` collects what was
 * shown, so tests clear it before the step they check. The tests cover layout, a full edit,
 * generate, save, copy and reopen cycle, an output too large to build, naming and deleting rules,
 * reading and keeping damaged files, and a group name that points outside its folder.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/main_window.h"
#include "platform/ui/clipboard.h"
#include "support/seams.h"
#include "support/tool_window_test.h"
#include "tools/rules/rule_config_window.h"

using namespace rg_qelvane_app;
using namespace rg_qelvane_base;
using namespace rg_qelvane_base::headless;
using namespace generator_test;

namespace {

// Every item is read in display order, so a comparison also catches repeated and empty names.
std::vector<CWString> Entries(const rg_list_box& list) {
    std::vector<CWString> entries;
    for (int i = 0; i < list.GetItemCount(); ++i) entries.push_back(list.GetListItemText(i));
    return entries;
}

// The queued answer becomes the name the prompt of m_add returns. ASSERT_TRUE in a void helper
// returns only from the helper, so the caller goes on after a failed click.
void AddRule(rg_win_GuiZePeiZhi& window, const CWString& name) {
    QueueInputBoxAnswer(name);
    ASSERT_TRUE(Click(window.m_add));
}

}  // namespace

// The window as the main window opens it: a double-click on a group of its list.
class RuleConfigWindowTest : public ToolWindowTest {
protected:
    // Tests write group files through `dir` before opening the window and read the saved bytes
    // through it afterwards.
    const TempProgramDir& dir = ProgramDir();
    // Kept in a unique_ptr so that a test can replace it with a new main window after writing its
    // own group list.
    std::unique_ptr<rg_my_main_window> main = std::make_unique<rg_my_main_window>();

    void SetUp() override {
        ToolWindowTest::SetUp();
        // The main window must exist before `CreateGroup` can click its create button; the group
        // "组" it makes is the one at index 0 that every test opens and whose files `GroupFile`
        // reads.
        ASSERT_TRUE(main->CreateFormWindow());
        CreateGroup(u"组");
    }
    void CreateGroup(const CWString& name) {
        QueueInputBoxAnswer(name);
        ASSERT_TRUE(Click(main->m_createButton));
    }
    // Opens the rule window of the group at `index`, acts inside it, then closes it.
    // What the window showed while it opened is kept in `shownAtOpening`.
    void Open(std::function<void(rg_win_GuiZePeiZhi&)> act, int index = 0) {
        // Stays false if the double-click opens no modal form; `act` and its expectations would
        // then never run, so the check after the click catches it.
        bool shown = false;
        // Cleared before the double-click and again inside the callback, so `shownAtOpening` holds
        // only what appeared while the window opened and `act` sees only its own boxes.
        ClearShownBoxes();
        OnModalForm([&](CQelWinForm& form) {
            shown = true;
            shownAtOpening = ShownBoxes();
            ClearShownBoxes();
            // A reference dynamic_cast throws std::bad_cast if the modal form is not a rule
            // window.
            act(dynamic_cast<rg_win_GuiZePeiZhi&>(form));
        });
        ASSERT_TRUE(DoubleClick(main->m_ruleGroupList, index));
        EXPECT_TRUE(shown);
    }
    std::string GroupFile(const std::string& name) { return dir.ReadBytes("datas/规则组/组/" + name); }

    std::vector<CShownBox> shownAtOpening;
};

TEST_F(RuleConfigWindowTest, ControlsStandWhereTheyBelong) {
    Open([this](rg_win_GuiZePeiZhi& w) {
        EXPECT_EQ(U8(w.GetControlText()), "【组】规则配置");
        EXPECT_EQ(w.GetClientRect(), (CQelRect{0, 0, 800, 600}));
        struct Case {
            CQelControl* control;
            CWString text;
            CQelRect rect;
        };
        const Case cases[] = {
            {&w.m_classNameLabel, u"类名称：", {13, 14, 56, 32}},
            {&w.m_className, u"用户类", {77, 16, 208, 30}},
            {&w.m_save, u"保存规则", {661, 14, 128, 40}},
            {&w.m_templateGroup, u"模板", {13, 56, 776, 121}},
            {&w.m_template, u"", {9, 18, 758, 93}},
            {&w.m_ruleGroup, u"规则列表", {13, 185, 272, 201}},
            {&w.m_add, u"增加", {11, 18, 112, 32}},
            {&w.m_delete, u"删除", {144, 18, 112, 32}},
            {&w.m_ruleList, u"", {11, 57, 245, 132}},
            {&w.m_dataGroup, u"数据列表", {293, 185, 496, 201}},
            {&w.m_data, u"", {10, 20, 392, 168}},
            {&w.m_translate, u"翻译", {409, 14, 80, 36}},
            {&w.m_resultGroup, u"结果", {13, 395, 672, 196}},
            {&w.m_result, u"", {11, 25, 651, 161}},
            {&w.m_templateOnly, u"仅使用模板", {693, 430, 92, 24}},
            {&w.m_withHeader, u"使用标识", {693, 462, 92, 24}},
            {&w.m_generate, u"生成", {710, 508, 80, 36}},
            {&w.m_copy, u"复制", {710, 548, 80, 36}},
        };
        for (const Case& c : cases) {
            const CHeadlessWindow* native = FindWindow(*c.control);
            ASSERT_NE(native, nullptr);
            EXPECT_EQ(U8(native->text), U8(c.text));
            EXPECT_EQ(native->rect, c.rect) << U8(c.text);
            // Of all the listed controls, only the template group has no font description.
            EXPECT_EQ(c.control->FontDescription().empty(), c.control == &w.m_templateGroup) << U8(c.text);
        }
        EXPECT_EQ(w.m_add.Id(), 118);
        EXPECT_EQ(w.m_delete.Id(), 117);
        EXPECT_EQ(w.m_ruleList.Id(), 116);
        EXPECT_EQ(FindWindow(w.m_ruleList)->rowSpacing, 5);
        EXPECT_TRUE(w.m_result.HasStyle(CQelStyle::MultiLine | CQelStyle::HScroll | CQelStyle::VScroll));
        EXPECT_FALSE(w.m_data.HasStyle(CQelStyle::HScroll));
        // While the rule window is modal the main window's create button cannot be used; it can be
        // again once the window has closed.
        EXPECT_FALSE(IsUsable(main->m_createButton));
    });
    EXPECT_TRUE(IsUsable(main->m_createButton));
}

TEST_F(RuleConfigWindowTest, AGroupAtWorkFromAddingRulesToReopening) {
    // TranslateEnabled stays false, yet the 翻译 button below still translates with this table, so
    // the button does not depend on that switch.
    UseTranslations({u"string=文本型", u"int=整数型"});
    TranslateEnabled = false;
    // Two output lines, one for each value row: "  age  " is trimmed and the blank lines typed
    // after it make no rows.
    const CWString expected =
        CrLfLines({kHeader, u"", u"类 用户类 <公开>", u"{", u"    变量 name <公开 类型 = 文本型 >",
                   u"    变量 age <公开 类型 = 整数型 >", u"}"});
    Open([&](rg_win_GuiZePeiZhi& w) {
        EXPECT_EQ(w.m_template.GetControlText(), u"");  // no template file yet: not the default text
        Type(w.m_template, u"变量 {1} <公开 类型 = {2} >");
        AddRule(w, u"{1}");
        Type(w.m_data, u"name\n  age  \n\n");
        AddRule(w, u"{2}");
        ClearShownBoxes();
        // Only {1} has values (two rows) and {2} has none, so the counts differ; the notice
        // compares rule 2 with rule 1, nothing is generated and the result box stays empty.
        Click(w.m_generate);  // {2} has no values yet
        ExpectOneNotice(u"第【2】与第【1】个数量不一致（以第1个为基准）");
        EXPECT_EQ(w.m_result.GetControlText(), u"");
        // A duplicate name is refused and the selection stays on {2}, so the values typed next
        // belong to {2}, as the selection further on shows.
        AddRule(w, u"{1}");
        Type(w.m_data, u"string\nint");
        EXPECT_EQ(Entries(w.m_ruleList), (std::vector<CWString>{u"{1}", u"{2}"}));

        Select(w.m_ruleList, 0);
        EXPECT_EQ(w.m_data.GetControlText(), u"name\r\nage\r\n");
        Select(w.m_ruleList, 1);
        EXPECT_EQ(w.m_data.GetControlText(), u"string\r\nint\r\n");
        Click(w.m_translate);
        EXPECT_EQ(U8(w.m_data.GetControlText()), "文本型\r\n整数型\r\n");
        // Moving to another rule and back shows that the translated values were stored, not only
        // displayed.
        Select(w.m_ruleList, 0);
        Select(w.m_ruleList, 1);
        EXPECT_EQ(U8(w.m_data.GetControlText()), "文本型\r\n整数型\r\n");

        Click(w.m_generate);
        EXPECT_EQ(U8(w.m_result.GetControlText()), U8(expected));
        ClearShownBoxes();
        Click(w.m_save);
        EXPECT_TRUE(ShownBoxes().empty());  // a save that worked says nothing
        Click(w.m_copy);
        ExpectOneNotice(u"复制成功，去粘贴！");
    });
    // The clipboard holds the same text as the result box; the rules are saved one per CR LF line
    // and the template exactly as typed, with no line end added.
    EXPECT_EQ(U8(GetClipboardText()), U8(expected));
    EXPECT_EQ(GroupFile("规则.dat"), "{1}\r\n{2}\r\n");
    EXPECT_EQ(GroupFile("模板.dat"), "变量 {1} <公开 类型 = {2} >");

    Open([](rg_win_GuiZePeiZhi& w) {
        EXPECT_EQ(U8(w.m_template.GetControlText()), "变量 {1} <公开 类型 = {2} >");
        EXPECT_EQ(Entries(w.m_ruleList), (std::vector<CWString>{u"{1}", u"{2}"}));
        Select(w.m_ruleList, 0);
        // The rule names and template come back from the files, but the values do not.
        EXPECT_EQ(w.m_data.GetControlText(), u"");  // values live only while the window is open
        EXPECT_EQ(U8(w.m_className.GetControlText()), "用户类");
    });
}

// Each value holds the next marker twice, so every marker doubles the line:
// 28 of them would make billions of characters.
TEST_F(RuleConfigWindowTest, AChainOfDoublingMarkersIsRefusedWithNothingGenerated) {
    // A plain value generates one indented line, which shows that generation works before the
    // markers are chained.
    Open([](rg_win_GuiZePeiZhi& w) {
        Type(w.m_template, u"{1}");
        AddRule(w, u"{1}");
        Type(w.m_data, u"ordinary");
        Click(w.m_generate);
        ASSERT_TRUE(w.m_result.GetControlText().Contains(u"    ordinary\r\n"));
        // Rule k gets the value "{k+1}{k+1}", rule 1 reusing the entry made above, so after k
        // markers the line holds 2^k copies of "{k+1}": 28 markers give 268,435,456 copies of
        // "{29}", and {29} has no rule.
        for (int k = 1; k <= 28; ++k) {
            if (k > 1) AddRule(w, CWString::Format(u"{%d}", {k}));
            Type(w.m_data, CWString::Format(u"{%d}{%d}", {k + 1, k + 1}));
        }
        ClearShownBoxes();
        Click(w.m_generate);
        // The refusal leaves the result box empty instead of holding a partial output.
        ExpectOneNotice(u"生成结果过大，未生成任何内容！");
        EXPECT_EQ(w.m_result.GetControlText(), u"");
    });
}

TEST_F(RuleConfigWindowTest, AddingAsksForANameAndRefusesDuplicatesOnly) {
    Open([](rg_win_GuiZePeiZhi& w) {
        // A cancelled prompt adds nothing; the box it showed is checked for its text, title and
        // default name.
        QueueInputBoxCancel();
        Click(w.m_add);
        const CShownBox& ask = ShownBoxes().front();
        EXPECT_EQ(U8(ask.text), "输入规则名称");
        EXPECT_EQ(U8(ask.title), "输入");
        EXPECT_EQ(ask.defaultText, u"{1}");
        // Names are compared exactly as typed: "{1} " with a trailing space and the empty name are
        // new, and only the second "{1}" and the second "" are refused.
        for (const char16_t* name : {u"{1}", u"{1} ", u"", u"{1}", u""}) AddRule(w, name);
        EXPECT_EQ(Entries(w.m_ruleList), (std::vector<CWString>{u"{1}", u"{1} ", u""}));
        EXPECT_EQ(U8(ShownBoxes().back().text), "与已有名称重复！");
        Click(w.m_save);
    });
    // The saved file keeps the trailing space and the empty name as they were typed.
    EXPECT_EQ(GroupFile("规则.dat"), "{1}\r\n{1} \r\n\r\n");
    // Reading trims each line and skips empty ones, so "{1} " comes back as a second "{1}";
    // reading does not check for duplicates.
    Open([](rg_win_GuiZePeiZhi& w) { EXPECT_EQ(Entries(w.m_ruleList), (std::vector<CWString>{u"{1}", u"{1}"})); });
}

TEST_F(RuleConfigWindowTest, DeletingAsksNothingAndLeavesTheValuesShownButUnkept) {
    Open([](rg_win_GuiZePeiZhi& w) {
        AddRule(w, u"{1}");
        Type(w.m_data, u"a");
        AddRule(w, u"{2}");
        Type(w.m_data, u"b");
        // With no rule selected, deleting removes nothing.
        Click(w.m_delete);  // nothing selected
        EXPECT_EQ(w.m_ruleList.GetItemCount(), 2);
        Select(w.m_ruleList, 0);
        Select(w.m_ruleList, 1);
        // SetCurSel moves the selection directly instead of through `Select`, just before the
        // delete.
        w.m_ruleList.SetCurSel(0);
        ClearShownBoxes();
        Click(w.m_delete);
        EXPECT_TRUE(ShownBoxes().empty());
        EXPECT_EQ(Entries(w.m_ruleList), (std::vector<CWString>{u"{2}"}));
        // After the delete the data box still shows "a", the values of {1}; the text "c" typed
        // there goes to no remaining rule, since selecting {2} shows its own "b".
        EXPECT_EQ(w.m_data.GetControlText(), u"a\r\n");
        Type(w.m_data, u"c");
        Select(w.m_ruleList, 0);
        EXPECT_EQ(w.m_data.GetControlText(), u"b\r\n");
    });
}

TEST_F(RuleConfigWindowTest, RuleFilesAreReadAsTheyWereWritten) {
    struct Case {
        std::string rules;
        std::vector<CWString> entries;
        std::string templateBytes;
        CWString templateText;
    };
    // Rule lines are split only at CR LF and trimmed, and empty lines are skipped, so the LF-only
    // file makes one rule "{1}\n{2}". The template is read through a UTF-8 or UTF-16LE byte order
    // mark, and empty files give an empty list and an empty template.
    const Case cases[] = {
        {"{1}\r\n\r\n {2} \r\n",
         {u"{1}", u"{2}"},
         "\xEF\xBB\xBF"
         "A\r\nB",
         u"A\r\nB"},
        {" {1}\n{2} \n",
         {u"{1}\n{2}"},
         std::string("\xFF\xFE"
                     "x\0y\0",
                     6),
         u"xy"},
        {"", {}, "", u""},
    };
    for (const Case& c : cases) {
        dir.WriteBytes("datas/规则组/组/规则.dat", c.rules);
        dir.WriteBytes("datas/规则组/组/模板.dat", c.templateBytes);
        Open([&](rg_win_GuiZePeiZhi& w) {
            EXPECT_EQ(Entries(w.m_ruleList), c.entries) << c.rules;
            EXPECT_EQ(w.m_template.GetControlText(), c.templateText) << c.templateBytes;
        });
    }
}

// A zero byte inside a marker and bytes that are no UTF-8: the list shows the
// markers around them, and "保存规则" writes the damaged lines back after them.
TEST_F(RuleConfigWindowTest, ADamagedRuleListKeepsWhatItCannotShowAcrossASave) {
    // The length of 7 keeps the zero byte and everything after it in the string; "\xC3\x28" is an
    // invalid UTF-8 sequence.
    const std::string zeroByte("{2}\0x\r\n", 7), noUtf8 = "{\xC3\x28}\r\n";
    dir.WriteBytes("datas/规则组/组/规则.dat", "{1}\r\n" + zeroByte + "{3}\r\n" + noUtf8);
    Open([](rg_win_GuiZePeiZhi& w) {
        EXPECT_EQ(Entries(w.m_ruleList), (std::vector<CWString>{u"{1}", u"{3}"}));
        AddRule(w, u"{4}");
        ClearShownBoxes();
        Click(w.m_save);
        EXPECT_TRUE(ShownBoxes().empty());  // a save that worked says nothing
    });
    // The shown rules are written first, including the added {4}, and then the lines that could
    // not be shown, in the order the file had them.
    EXPECT_EQ(GroupFile("规则.dat"), "{1}\r\n{3}\r\n{4}\r\n" + zeroByte + noUtf8);
}

// Files that are there but cannot be read, or a template the box cannot show
// whole, show as an empty template box: the window says so as it opens, and
// "保存规则" then writes neither file, edited or not.
TEST_F(RuleConfigWindowTest, AGroupWhoseFilesCannotBeReadIsNeverSaved) {
    using namespace std::string_literals;
    struct Case {
        const char* fault;
        std::string templateBytes;
        bool readFails;
    };
    const Case cases[] = {
        {"a failing read", "变量 {1}", true},
        {"a zero byte", "变量 {1} <公开>\0尾部 {2} 不可丢"s, false},
        {"bytes that are no UTF-8", "变量 {1} <\xC3\x28公开>", false},
    };
    const std::string rules = "{1}\r\n";
    dir.WriteBytes("datas/规则组/组/规则.dat", rules);
    for (const Case& c : cases) {
        dir.WriteBytes("datas/规则组/组/模板.dat", c.templateBytes);
        for (bool edited : {false, true}) {
            std::optional<CInjectedFault> failingRead;
            // The fault is active only while the window opens and is reset inside the callback, so
            // the later save is refused because the opening failed, not because reading still
            // fails.
            if (c.readFails) failingRead.emplace(CQelFault::Read);
            Open([&](rg_win_GuiZePeiZhi& w) {
                failingRead.reset();
                // Exactly one notice appears while the window opens, whichever fault caused it.
                EXPECT_EQ(shownAtOpening.size(), 1u) << c.fault;
                for (const CShownBox& box : shownAtOpening) {
                    EXPECT_EQ(U8(box.text), "规则组文件读取失败，本次打开不会保存！");
                    EXPECT_EQ(U8(box.title), "信息:");
                }
                EXPECT_EQ(w.m_template.GetControlText(), u"") << c.fault;
                EXPECT_EQ(w.m_ruleList.GetItemCount(), c.readFails ? 0 : 1) << c.fault;
                if (edited) {
                    Type(w.m_template, u"new");
                    AddRule(w, u"{2}");
                    ClearShownBoxes();
                }
                Click(w.m_save);
                ExpectOneNotice(u"保存失败！");
            });
            // Neither file changes, whether or not the template and rules were edited before the
            // save.
            EXPECT_EQ(GroupFile("模板.dat"), c.templateBytes) << c.fault << edited;
            EXPECT_EQ(GroupFile("规则.dat"), rules) << c.fault << edited;
        }
    }
    // With a readable template the group opens normally and shows no notice, so the refusal lasted
    // only for the failed opening.
    dir.WriteBytes("datas/规则组/组/模板.dat", "变量 {1}");
    Open([](rg_win_GuiZePeiZhi& w) {
        EXPECT_EQ(U8(w.m_template.GetControlText()), "变量 {1}") << "a later opening reads them again";
        EXPECT_EQ(w.m_ruleList.GetItemCount(), 1);
    });
    EXPECT_TRUE(shownAtOpening.empty());
}

TEST_F(RuleConfigWindowTest, AGroupNameFromAForeignListNeverLeavesItsFolder) {
    // A group list naming ".." would place the group folder at datas itself, where decoy template
    // and rule files are written.
    dir.WriteBytes("datas/规则组列表.dat", "..\n");
    dir.WriteBytes("datas/模板.dat", "outside");
    dir.WriteBytes("datas/规则.dat", "{outside}\r\n");
    // A new main window is needed to read the group list written above.
    main = std::make_unique<rg_my_main_window>();
    ASSERT_TRUE(main->CreateFormWindow());
    Open([](rg_win_GuiZePeiZhi& w) {
        // The name appears in the title, but nothing is read from outside the group folder and the
        // save is refused, leaving the decoy files as they were.
        EXPECT_EQ(U8(w.GetControlText()), "【..】规则配置");
        EXPECT_EQ(w.m_template.GetControlText(), u"");
        EXPECT_EQ(w.m_ruleList.GetItemCount(), 0);
        Click(w.m_save);
        ExpectOneNotice(u"保存失败！");
    });
    EXPECT_EQ(dir.ReadBytes("datas/模板.dat"), "outside");
    EXPECT_EQ(dir.ReadBytes("datas/规则.dat"), "{outside}\r\n");
}
