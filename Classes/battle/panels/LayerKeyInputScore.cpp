/*
 * Shows a text field over the result panel and copies what is typed into the profile's userName.
 * The keyboard is attached on entering and detached on leaving; in between, the field reports to
 * this layer as its delegate, and both inserts and the detach go through storeName, which cuts the
 * text. Enter leads to closeSoon, which has the parent panel remove the entry.
 */
#include "battle/panels/LayerKeyInputScore.h"

#include "Framework/DeviceConfig.h"
#include "battle/panels/LayerQDResult2.h"
#include "core/CharacterData.h"
#include "core/GameVorlakSystem.h"
#include "menus/RESTInterface.h"

#include "engine/Actions.h"
#include "engine/text/Utf8.h"

#include <string_view>

using namespace engine;

LayerKeyInputScore::~LayerKeyInputScore()
{
    // The field may be held elsewhere and live longer, so its raw pointer to this object is
    // cleared.
    if (nameField) nameField->setDelegate(nullptr);
}

std::string LayerKeyInputScore::cutName(std::string_view text)
{
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        const uint32_t cp = utf8::next(text, pos);
        // Steps at least one byte even if the decoder did not move, so the loop ends on any input.
        if (pos <= start) pos = start + 1;
        const std::string_view seq = text.substr(start, pos - start);
        // U+FFFD stands for bytes that did not decode, unless the text really holds that
        // character, whose own three bytes are kept.
        if ((cp == 0xFFFD && seq != kReplacement) || cp < 0x20 || cp == 0x7F) continue;
        // Stops rather than skips, so no shorter later character slips in: of four 3-byte
        // characters three fit (9 bytes), as the fourth would make 12.
        if (out.size() + seq.size() > kMaxNameBytes) break;
        out.append(seq);
    }
    return out;
}

bool LayerKeyInputScore::init()
{
    const Size win = DeviceConfig::winSize;
    if (!initWithColor(Color4B(0, 0, 0, 100), win.width, win.height)) return false;
    nameBox = Sprite::create("mainUI/result/input_name.png");
    DeviceConfig::setPosition(win.width / 2, 410, nameBox.get());
    nameBox->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(nameBox.get());
    nameField = TextFieldTTF::textFieldWithPlaceHolder(
        "3 characters min", Size(DeviceConfig::relativePixel(400), DeviceConfig::relativePixel(100)),
        TextAlignment::Left, "fonts/SangSangTitleB.ttf", static_cast<float>(DeviceConfig::getTTFSize(16)));
    DeviceConfig::setPosition(564, 362, nameField.get());
    nameField->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(nameField.get(), 0, kFieldTag);
    nameField->setDelegate(this);
    return true;
}

void LayerKeyInputScore::onEnter()
{
    LayerColor::onEnter();
    // Touches pass through to the result panel's OK button below.
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-100);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    if (nameField) nameField->attachWithIME();
}

void LayerKeyInputScore::onExit()
{
    GameVorlakSystem::_restInterfaceScore.cancelPost(REST_CMD_ADDSCORE);
    detachKeyboard();
    setTouchEnabled(false);
    LayerColor::onExit();
}

void LayerKeyInputScore::detachKeyboard()
{
    if (nameField) nameField->detachWithIME();
}

void LayerKeyInputScore::storeName(const std::string& text)
{
    CharacterData::sharedCharacterData()->userName = cutName(text);
}

bool LayerKeyInputScore::onTextFieldAttachWithIME(TextFieldTTF*)
{
    return false;
}

bool LayerKeyInputScore::onTextFieldDetachWithIME(TextFieldTTF* sender)
{
    storeName(sender->getString());
    return false;
}

bool LayerKeyInputScore::onTextFieldInsertText(TextFieldTTF* sender, const char* text, size_t len)
{
    // A null text becomes an empty view whatever len says.
    const std::string_view inserted(text ? text : "", text ? len : 0);
    if (inserted.find('\n') != std::string_view::npos) {
        const std::string current = sender->getString();
        if (current.size() > 2) storeName(current);
        closeSoon();
        return true;
    }
    std::string next = sender->getString();
    next.append(inserted);
    sender->setString(next);
    // The field keeps the full text; only the profile's copy is cut.
    storeName(next);
    return true;
}

bool LayerKeyInputScore::onTextFieldDeleteBackward(TextFieldTTF*, const char*, size_t)
{
    return false;
}

void LayerKeyInputScore::closeSoon()
{
    // A second Enter before the panel has acted must not queue another close.
    if (closing) return;
    closing = true;
    // Not inside the field's own callback: the panel removes the entry on the next frame.
    runAction(CallFunc::create([this] {
        // The parent is looked up when the action runs; under any other parent only the keyboard
        // goes away.
        if (auto* panel = dynamic_cast<LayerQDResult2*>(getParent()))
            panel->popKeyLayer();
        else
            detachKeyboard();
    }));
}
