// Private fonts added and removed while the web engine draws a page, after the font was loaded before any
// page, as the program does. The engine looks fonts up on its own threads in the font configuration the
// toolkit shares with it, so a font loaded or unloaded under it crashes the program.

#include "platform/private_fonts.h"

#include "build_paths.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace
{

// Text in family names no font has, so that each frame sends the engine looking for fallback fonts.
const QString kRestlessPage = uR"(<html><body><div id="text"></div><script>
  const text = document.getElementById('text');
  function draw() {
    let line = '';
    for (let i = 0; i < 300; ++i)
      line += String.fromCodePoint(0x4e00 + Math.floor(Math.random() * 20000), 0x0400 + Math.floor(Math.random() * 3000));
    text.textContent = line;
    text.style.fontFamily = 'missing' + Math.floor(Math.random() * 100000);
    requestAnimationFrame(draw);
  }
  draw();
</script></body></html>)"_qs;

} // namespace

TEST(PrivateFonts, WindowsComeAndGoWhileAPageDrawsText)
{
    const QString font = build_paths::programFolder() + u"/Orvanne.ttf"_qs;
    platform::preloadPrivateFont(font);
    EXPECT_EQ(platform::privateFontUsers(font), 0);

    QWebEngineView view;
    view.resize(800, 600);
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.setHtml(kRestlessPage);
    view.show();
    ASSERT_TRUE(loaded.wait(60000));

    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000) {
        ASSERT_EQ(platform::addPrivateFont(font), u"Orvanne");
        QCoreApplication::processEvents();
        platform::removePrivateFont(font);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(platform::privateFontUsers(font), 0);
}
