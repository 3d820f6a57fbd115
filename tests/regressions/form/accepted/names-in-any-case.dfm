object TestForm: ttestform
  caption = 'Any case'
  COLOR = CLBTNFACE
  font.charset = default_charset
  Font.Style = [FSBOLD, fsitalic, fsUnderline, FsStrikeOut]
  object image1: timage
    autosize = false
    picture.embeddedfile = 'pictures/data/source.bmp'
  end
  object BUTTON1: TBUTTON
    ONCLICK = button1click
  end
end
