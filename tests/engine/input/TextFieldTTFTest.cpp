/*
 * Checks the conversation between a text field, its delegate and the keyboard. Text and deletions
 * enter through the IMEDispatcher singleton and go to the one attached field, which asks its
 * delegate first and then changes its text or leaves it. The Recorder's calls and the keyboard's
 * opening and closing share one log, so their relative order is checked too. Without an attached
 * field, input goes nowhere. The later tests let delegates destroy, detach or switch fields from
 * inside a callback.
 */
#include "UiTestFixture.h"

#include "engine/input/IMEDispatcher.h"
#include "engine/input/TextFieldDelegate.h"
#include "engine/input/TextFieldTTF.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
using Log = std::vector<std::string>;

/// Records every notification and answers as told.
class Recorder : public TextFieldDelegate {
public:
    explicit Recorder(Log& log) : log_(log) {}
    // Returning true refuses the attach, and likewise the detach; from the insert and delete
    // calls, true means the delegate has dealt with it and the field keeps its text.
    bool onTextFieldAttachWithIME(TextFieldTTF*) override
    {
        log_.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override
    {
        log_.push_back("detach");
        return refuseDetach;
    }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, size_t len) override
    {
        log_.push_back("insert:" + std::string(text, len));
        return handleInsert;
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, size_t len) override
    {
        log_.push_back("delete:" + std::string(text, len));
        return handleDelete;
    }
    bool refuseAttach = false, refuseDetach = false, handleInsert = false, handleDelete = false;

private:
    Log& log_;
};

class TextFieldTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ime()->setKeyboardHandler([this](bool open) { log.push_back(open ? "keyboard.open" : "keyboard.close"); });
        field = TextFieldTTF::textFieldWithPlaceHolder("3 characters min", Size(400, 100), TextAlignment::Left, kFont,
                                                       16);
        field->setDelegate(&recorder);
        scene_->addChild(field);
    }
    static IMEDispatcher* ime() { return IMEDispatcher::getInstance(); }
    void type(const std::string& s) { ime()->dispatchInsertText(s.data(), s.size()); }

    Log log;
    // Holds a reference to log, so log is declared first and outlives it.
    Recorder recorder{log};
    TextFieldTTF* field = nullptr;
};

TEST_F(TextFieldTest, AttachAndDetachAreNotifiedAndOpenAndCloseTheKeyboard)
{
    EXPECT_TRUE(field->isShowingPlaceHolder());
    EXPECT_TRUE(field->attachWithIME());
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_TRUE(field->detachWithIME());
    // The second detach also adds nothing to the log compared below.
    EXPECT_FALSE(field->detachWithIME()) << "not attached any more";
    EXPECT_EQ(log, (Log{"attach", "keyboard.open", "detach", "keyboard.close"}));
}

TEST_F(TextFieldTest, RefusedAttachKeepsTheKeyboardClosed)
{
    recorder.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    // No field is attached after the refusal, so the letter is lost and the log keeps its single
    // entry.
    type("a");
    EXPECT_EQ(log, (Log{"attach"}));
    EXPECT_EQ(field->getString(), "");
}

struct InsertCase {
    const char* what;
    bool handled;
    std::vector<std::string> typed;
    std::string text;
    bool stillAttached;
};

class TextFieldInsertTest : public TextFieldTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(TextFieldInsertTest, InsertsUnlessTheDelegateHandlesIt)
{
    const InsertCase& c = GetParam();
    recorder.handleInsert = c.handled;
    field->attachWithIME();
    for (const std::string& s : c.typed) type(s);
    EXPECT_EQ(field->getString(), c.text) << c.what;
    EXPECT_EQ(field->isAttachedWithIME(), c.stillAttached) << c.what;
    // The prompt shows exactly while the text is empty, attached or not.
    EXPECT_EQ(field->isShowingPlaceHolder(), c.text.empty()) << c.what;
}

// An unhandled newline cuts the input: from xy, newline, z the field keeps xy, drops z and
// detaches, and in the third case the later c is lost as well. When the delegate handles the
// insert, even a lone newline has no effect and the field stays attached.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldInsertTest,
    ::testing::Values(InsertCase{"inserted", false, {"ab", "c"}, "abc", true},
                      InsertCase{"handled: the field leaves the text alone", true, {"ab", "c"}, "", true},
                      InsertCase{"enter ends the entry", false, {"ab", "\n", "c"}, "ab", false},
                      InsertCase{"text before enter is kept", false, {"xy\nz"}, "xy", false},
                      InsertCase{"handled enter does not detach", true, {"\n"}, "", true},
                      InsertCase{"multi-byte text", false, {"한국", "語"}, "한국語", true}));

struct DeleteCase {
    const char* what;
    std::string start;
    bool handled;
    std::string after;
    std::string heard;
};

class TextFieldDeleteTest : public TextFieldTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(TextFieldDeleteTest, DeletesOneUtf8CharacterUnlessHandled)
{
    const DeleteCase& c = GetParam();
    field->setString(c.start);
    recorder.handleDelete = c.handled;
    field->attachWithIME();
    // Drops the attach and keyboard entries, leaving the log to the deletion alone.
    log.clear();
    ime()->dispatchDeleteBackward();
    EXPECT_EQ(field->getString(), c.after) << c.what;
    EXPECT_EQ(log, c.heard.empty() ? Log{} : Log{c.heard}) << c.what;
}

// The last character goes as a whole, whatever its byte count: a한 is 1 + 3 bytes, and one deletion
// removes the last three and hands them to the delegate. An empty heard means no call is expected
// at all, as with the empty field.
INSTANTIATE_TEST_SUITE_P(Cases, TextFieldDeleteTest,
                         ::testing::Values(DeleteCase{"ascii", "abc", false, "ab", "delete:c"},
                                           DeleteCase{"two-byte", "aé", false, "a", "delete:é"},
                                           DeleteCase{"three-byte hangul", "a한", false, "a", "delete:한"},
                                           DeleteCase{"four-byte", "a😀", false, "a", "delete:😀"},
                                           DeleteCase{"handled", "abc", true, "abc", "delete:c"},
                                           DeleteCase{"empty: nothing to hear", "", false, "", ""}));

TEST_F(TextFieldTest, RemovedWhileAttachedDetachesItselfEvenIfRefused)
{
    field->attachWithIME();
    // The delegate is still asked, hence the detach entry, but its refusal cannot keep a field
    // attached that leaves its parent.
    recorder.refuseDetach = true;
    log.clear();
    field->removeFromParent();
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(log, (Log{"detach", "keyboard.close"}));
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
}

TEST_F(TextFieldTest, KeyboardClosedByTheSystemDetaches)
{
    field->attachWithIME();
    log.clear();
    ime()->dispatchKeyboardDidHide();
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(log.front(), "detach");
}

TEST_F(TextFieldTest, AttachingAnotherFieldDetachesTheFirst)
{
    TextFieldTTF* other = TextFieldTTF::textFieldWithPlaceHolder("", kFont, 16);
    scene_->addChild(other);
    field->attachWithIME();
    other->attachWithIME();
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_TRUE(other->isAttachedWithIME());
    // other has no delegate, so its own attach leaves no entry. The first field is detached and
    // the keyboard closed before it opens again for other.
    EXPECT_EQ(log, (Log{"attach", "keyboard.open", "detach", "keyboard.close", "keyboard.open"}));
}

/// An entry screen that owns the field and is its delegate, and closes itself on any keystroke.
class Entry : public Layer, public TextFieldDelegate {
public:
    static Entry* create(bool* destroyed, bool handle)
    {
        auto* e = new Entry();
        e->init();
        e->destroyed_ = destroyed;
        e->handle_ = handle;
        e->field = TextFieldTTF::textFieldWithPlaceHolder("name", kFont, 16);
        e->field->setDelegate(e);
        e->addChild(e->field);
        e->autorelease();
        return e;
    }
    // Reports through a flag owned by the test, since the object itself cannot be asked
    // afterwards.
    ~Entry() override { *destroyed_ = true; }
    bool onTextFieldInsertText(TextFieldTTF*, const char*, size_t) override
    {
        // Copied to a local because reading the member after removeFromParent() would touch freed
        // memory.
        bool handle = handle_;
        removeFromParent();  // drops the last reference: this object is gone after the call
        return handle;
    }
    TextFieldTTF* field = nullptr;

private:
    bool* destroyed_ = nullptr;
    bool handle_ = false;
};

// The parameter is what the dying delegate returns. With false the field would normally go on to
// insert ab and act on the newline, although its owner has just been destroyed.
class SelfDestructTest : public TextFieldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SelfDestructTest, DelegateMayDestroyTheFieldsOwnerInsideInsert)
{
    bool destroyed = false;
    Entry* entry = Entry::create(&destroyed, GetParam());
    scene_->addChild(entry);
    step();  // the autorelease pool lets go: the scene holds the only reference
    ASSERT_TRUE(entry->field->attachWithIME());
    // entry dangles after this line, so the checks use the outside flag and the dispatcher
    // instead.
    type("ab\n");
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
    type("more");  // nobody is attached: nothing happens
    step();
}

INSTANTIATE_TEST_SUITE_P(HandledOrNot, SelfDestructTest, ::testing::Bool());

} // namespace

namespace {

/// Moves the keyboard to the next field when the first lets it go (Enter on a form).
class HandOver : public TextFieldDelegate {
public:
    bool onTextFieldDetachWithIME(TextFieldTTF* f) override
    {
        ++detaches;
        if (detaches > 20) return false;  // a recursion stops here instead of overflowing the stack
        // Attaching next also detaches the field attached so far, and that one is already in the
        // middle of its detach; no second notification may follow.
        if (f == first && next) next->attachWithIME();
        if (f == first && detachAgain) f->detachWithIME();
        return false;
    }
    TextFieldTTF* first = nullptr;
    TextFieldTTF* next = nullptr;
    bool detachAgain = false;
    int detaches = 0;
};

// Rule: attaching a field detaches the previous one once; a detach asked inside a detach
// callback does not recurse.
TEST_F(TextFieldTest, KeyboardHandedOnInsideADetachCallbackDetachesOnce)
{
    struct Case {
        const char* name;
        bool toNext;
        bool detachAgain;
    };
    for (const Case& c : {Case{"next field attached", true, false}, Case{"detached again", false, true},
                          Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        TextFieldTTF* a = TextFieldTTF::textFieldWithPlaceHolder("", kFont, 16);
        TextFieldTTF* b = TextFieldTTF::textFieldWithPlaceHolder("", kFont, 16);
        scene_->addChild(a);
        scene_->addChild(b);
        HandOver h;
        h.first = a;
        h.next = c.toNext ? b : nullptr;
        h.detachAgain = c.detachAgain;
        a->setDelegate(&h);
        b->setDelegate(&h);
        ASSERT_TRUE(a->attachWithIME());
        // Enter detaches a, which runs the HandOver callback. With a next field, b ends up
        // attached and the keyboard open; without one, neither field is attached and the keyboard
        // is closed.
        type("\n");
        EXPECT_EQ(h.detaches, 1);
        EXPECT_FALSE(a->isAttachedWithIME());
        EXPECT_EQ(b->isAttachedWithIME(), c.toNext);
        EXPECT_EQ(ime()->isKeyboardOpen(), c.toNext);
        // h lives for one loop pass, so both fields forget it before they are removed; b may still
        // be attached, and its detach would otherwise call h.
        a->setDelegate(nullptr);
        b->setDelegate(nullptr);
        a->removeFromParent();
        b->removeFromParent();
    }
}

} // namespace
