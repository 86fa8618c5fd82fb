#pragma once
// A command-driven device for the recorder's logic tests: it keeps a log of the commands that reached it,
// opens only files that exist, "records" a second per Record, and a test moves its position and makes any
// command fail.

#include "speech/multimedia_device.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

class FakeMultimediaDevice : public speech::MultimediaDevice
{
  public:
    QStringList log;
    QMap<speech::DeviceCommand, speech::DeviceError> failures;
    qint64 soundLength = 0;
    qint64 soundPosition = 0;
    bool open = false;

    bool isOpen() const override { return open; }
    qint64 length() const override { return open ? soundLength : 0; }
    qint64 position() const override { return open ? soundPosition : 0; }

    /// Opens at once.
    void startOpen() override { openFinished(run(speech::DeviceCommand::Open)); }

    /// Plays on to the end of the sound.
    void playToEnd() { soundPosition = soundLength; }

  protected:
    speech::DeviceError run(speech::DeviceCommand command) override
    {
        using speech::DeviceCommand;
        using speech::DeviceError;
        static const char* names[] = {"none", "open",   "close", "play", "pause",
                                      "stop", "record", "save",  "seek", "pre"};
        log << names[int(command)];
        if (failures.contains(command))
            return failures.value(command);
        switch (command) {
        case DeviceCommand::Open:
            if (!QFileInfo::exists(fileName()))
                return DeviceError::UnreadableFile;
            open = true;
            soundLength = QFileInfo(fileName()).size();
            soundPosition = 0;
            return DeviceError::None;
        case DeviceCommand::Close:
            open = false;
            return DeviceError::None;
        default:
            break;
        }
        if (!open)
            return DeviceError::NotOpen;
        if (command == DeviceCommand::Record)
            soundPosition = soundLength += 1000;
        if (command == DeviceCommand::Seek)
            soundPosition = seekTarget();
        if (command == DeviceCommand::Save) {
            QFile file(fileName());
            if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(soundLength, 'r')) != soundLength)
                return DeviceError::WriteFailed;
        }
        return DeviceError::None;
    }
};
