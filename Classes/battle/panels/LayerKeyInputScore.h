#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/TextFieldDelegate.h"
#include "engine/input/TextFieldTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <string_view>

/// The name entry for the online ranking: one text field with the keyboard; every keystroke is
/// stored in the profile's name at once, Enter closes it.
class LayerKeyInputScore : public engine::LayerColor, public engine::TextFieldDelegate {
public:
    static constexpr size_t kMaxNameBytes = 10;
    static constexpr int kFieldTag = 100;

    ENGINE_CREATE_FUNC(LayerKeyInputScore)
    ~LayerKeyInputScore() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch*) override { return false; }

    void setTotalPoint(int score) { totalPoint = score; }
    int getTotalPoint() const { return totalPoint; }
    void detachKeyboard();
    engine::TextFieldTTF* getField() const { return nameField.get(); }

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, size_t len) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deletedText, size_t len) override;

    /// The name as stored: malformed UTF-8 and control characters dropped, then cut at a character
    /// boundary within kMaxNameBytes bytes.
    static std::string cutName(std::string_view text);

private:
    LayerKeyInputScore() = default;
    void storeName(const std::string& text);
    /// Enter asks the panel to close the entry after the field's callback has returned.
    void closeSoon();

    engine::RefPtr<engine::TextFieldTTF> nameField;
    engine::RefPtr<engine::Sprite> nameBox;
    int totalPoint = 0;
    bool closing = false;
};
