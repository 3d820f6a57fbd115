object Form1: TForm1
  Left = 265
  Top = -$10
  Caption = 'It''s'#13#10'a form'#$263A + 
    ' continued'
  Color = clBtnFace
  Font.Style = [fsBold, fsItalic]
  Font.Height = -11
  Visible = True
  DataSource = DataModule1.Table1
  object Image1: TImage
    Picture.Data = {
      0754426974 6D6170
      00FF}
  end
  object Button1: TButton
    OnClick = Button1Click
    Tag = 9223372036854775807
    Constraints = []
  end
end
