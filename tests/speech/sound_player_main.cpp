// The player the recorder's stall test starts, stops and lets go on: the recorder's sound device, set up as
// the program sets up its sound, plays one file to its end.
//
//   sound_player <file>   prints "playing" once the file plays, and ends when it has been played

#include "platform/process_end.h"
#include "speech/sound_device.h"

#include <QCoreApplication>
#include <cstdio>

namespace
{

int play(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    speech::SoundDevice device;
    device.setFileName(QString::fromLocal8Bit(argv[1]));
    QObject::connect(&device, &speech::MultimediaDevice::playbackFinished, &app, &QCoreApplication::quit);
    if (!device.command(speech::DeviceCommand::Open) || !device.command(speech::DeviceCommand::Play))
        return 3;
    std::puts("playing");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    platform::endProcess(play(argc, argv));
}
