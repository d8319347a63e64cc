#pragma once

// What a single-line field asks of the object that owns it.
class IPTCTextFieldDelegate {
public:
    virtual ~IPTCTextFieldDelegate() = default;
    // The field's maximum length in UTF-16 units; 0 or less: none.
    virtual int getMaxStringLength() const = 0;
    // The field has become the one the user works in.
    virtual void selectCurrentControl() = 0;
    // The field's controlId, for its rules and messages.
    virtual int controlId() const = 0;
    // The user changed the text (before the field's rules run).
    virtual void textFieldEdited() = 0;
};
